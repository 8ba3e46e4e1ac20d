// klondar-tool calendar: the calendar's pages of a day, one line a page.
#pragma once

namespace klondar {

int CalendarCommand(int argc, char** argv);

}  // namespace klondar
