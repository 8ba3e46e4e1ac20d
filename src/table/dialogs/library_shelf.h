// What the options window may do with the resource libraries: see which are at hand and fetch
// one. The main window provides both; without them the download buttons stay disabled.
#pragma once

#include <QString>
#include <functional>

namespace klondar::table {

struct LibraryShelf {
  // Whether the library file lies in the program folder or its parent.
  std::function<bool(const QString& fileName)> present;
  // Fetches the library into the parent folder and says how it went with a sound; true
  // when the file is there now.
  std::function<bool(const QString& fileName)> download;
};

}  // namespace klondar::table
