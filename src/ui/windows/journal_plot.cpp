#include "journal_plot.h"

#include <dlfcn.h>

#include <cstdio>

namespace kremnedol {

namespace {

using MakePlot = JournalPlot* (*)(QWidget*, const char*);

MakePlot loadPlotMaker(const std::filesystem::path& programDir) {
    const char* library = KREMNEDOL_JOURNAL_PLOTS_MODULE;
    // Beside the game, then where it was built: a test's program folder is a scratch one.
    void* handle = dlopen((programDir / library).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) handle = dlopen(KREMNEDOL_JOURNAL_PLOTS_BUILT, RTLD_NOW | RTLD_LOCAL);
    void* maker = handle ? dlsym(handle, "kremnedol_make_journal_plot") : nullptr;
    if (!maker) std::fprintf(stderr, "kremnedol: no plots from %s: %s\n", library, dlerror());
    return reinterpret_cast<MakePlot>(maker);
}

}  // namespace

std::unique_ptr<JournalPlot> makeJournalPlot(QWidget& parent, const char* name,
                                             const std::filesystem::path& programDir) {
    static const MakePlot make = loadPlotMaker(programDir);
    return std::unique_ptr<JournalPlot>(make ? make(&parent, name) : nullptr);
}

}  // namespace kremnedol
