#pragma once
#include <functional>
#include <string>

namespace sr {

// In a browser, the page's scripts (the browser test) read the running game through the
// exported function sparkrun_probe(), which returns what `probe` makes at that moment. On the
// desktop there is no page and this does nothing.
void setPageProbe(std::function<std::string()> probe);

}  // namespace sr
