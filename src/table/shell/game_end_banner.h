// What leaving a finished game shows and stamps while its result is stored.
#pragma once

#include "storage/history_records.h"

class QLabel;
class QWidget;

namespace klondar::table {

// The history's stamp of this moment.
storage::HistoryStamp Now();

// "Please, wait..." in red over a bar, centred in the window, while the result is stored;
// the caller deletes it.
QLabel* ShowWaitBanner(QWidget* window);

}  // namespace klondar::table
