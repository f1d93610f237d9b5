/*
 * Takes the month's name from the calendar with the culture fixed to English.
 */
#include "world/ui_month_names.h"

#include "platform/calendar.h"

namespace ironstrait {

std::string UIManager::MonthNumberToText(int m) { return Calendar::MonthName(m, Culture::English); }

}  // namespace ironstrait
