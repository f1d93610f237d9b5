// Included ahead of every source by GCC 12 (CMakeLists.txt). GCC 12 reports overlapping
// copies that cannot happen inside the standard library's own string code when it inlines
// `"text" + std::string` at -O2 and above; the warning is switched off for that header alone,
// so a -Wrestrict in our own code is still reported.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#include <string>
#pragma GCC diagnostic pop
