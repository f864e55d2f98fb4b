/*
 * Loads the plot-drawing module at run time with dlopen and hands it the plots, so the drawing
 * library is brought in only when a report is drawn.
 */
#include "sim/autoplay/balance_plots.h"

#include <dlfcn.h>

#include <cstdio>

#include "program_layout.h"

namespace kremnedol::sim {

namespace {

using DrawPlots = void (*)(const BalancePlots*, std::vector<std::filesystem::path>*);

// Among the game's modules, then where it was built: a test runs from its own folder.
void* openPlotsModule() {
    const std::filesystem::path modules = locateProgram(runningProgramFolder()).moduleDir;
    void* handle =
        dlopen((modules / KREMNEDOL_BALANCE_PLOTS_MODULE).c_str(), RTLD_NOW | RTLD_LOCAL);
    // RTLD_NOW makes unresolved symbols fail here rather than during drawing. The second path is
    // the module's build location.
    return handle ? handle : dlopen(KREMNEDOL_BALANCE_PLOTS_BUILT, RTLD_NOW | RTLD_LOCAL);
}

DrawPlots loadPlotDrawer() {
    void* handle = openPlotsModule();
    void* draw = handle ? dlsym(handle, "kremnedol_draw_balance_plots") : nullptr;
    if (!draw) {
        std::fprintf(stderr, "kremnedol-sim: no plots from %s: %s\n",
                     KREMNEDOL_BALANCE_PLOTS_MODULE, dlerror());
    }
    return reinterpret_cast<DrawPlots>(draw);
}

}  // namespace

std::optional<std::vector<std::filesystem::path>> drawBalancePlots(const BalancePlots& plots) {
    // Loaded once, on the first call. A failed load is kept too, so later calls return none
    // without trying again.
    static const DrawPlots draw = loadPlotDrawer();
    if (!draw) return std::nullopt;
    std::vector<std::filesystem::path> written;
    draw(&plots, &written);
    return written;
}

}  // namespace kremnedol::sim
