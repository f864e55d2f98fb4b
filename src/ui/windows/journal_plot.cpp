/*
 * Loads the plot module at run time and hands out plots made by its exported factory. The factory
 * is resolved once and cached, and is null when loading failed.
 */
#include "journal_plot.h"

#include <dlfcn.h>

#include <cstdio>

#include "program_layout.h"

namespace kremnedol {

namespace {

using MakePlot = JournalPlot* (*)(QWidget*, const char*);

MakePlot loadPlotMaker() {
    const char* library = KREMNEDOL_JOURNAL_PLOTS_MODULE;
    // Among the game's modules, then where it was built: a test runs from its own folder.
    const auto modules = locateProgram(runningProgramFolder()).moduleDir;
    // RTLD_NOW resolves every symbol at once; RTLD_LOCAL keeps the module's symbols out of the
    // global namespace.
    void* handle = dlopen((modules / library).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) handle = dlopen(KREMNEDOL_JOURNAL_PLOTS_BUILT, RTLD_NOW | RTLD_LOCAL);
    void* maker = handle ? dlsym(handle, "kremnedol_make_journal_plot") : nullptr;
    if (!maker) std::fprintf(stderr, "kremnedol: no plots from %s: %s\n", library, dlerror());
    return reinterpret_cast<MakePlot>(maker);
}

}  // namespace

std::unique_ptr<JournalPlot> makeJournalPlot(QWidget& parent, const char* name) {
    // A function-local static, so the module is looked up on the first call only, even when that
    // look-up failed.
    static const MakePlot make = loadPlotMaker();
    return std::unique_ptr<JournalPlot>(make ? make(&parent, name) : nullptr);
}

}  // namespace kremnedol
