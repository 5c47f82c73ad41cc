// Writes a large fixture model for timing the converter: an assembly of
// instances of parts whose bodies hold plane, cylinder, torus and NURBS
// faces with holes, each part in a component file of its own.
//   make_large <directory> <parts> <instances> <faces per part>
// The top component file is "<directory>/scale.tbk".
#include "SampleModel.h"

#include "vuq_element/element_ops/assembly_compare/ax_inienv.h"
#include "vuq_env/environment/ax_clrall.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A whole positive number of at most a million, else 0.
int st_Count(const char* acText)
{
    errno = 0;
    char* acEnd = nullptr;
    const long l = std::strtol(acText, &acEnd, 10);
    return errno == 0 && acEnd != acText && *acEnd == '\0' && l >= 1 && l <= 1000000 ? static_cast<int>(l) : 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: make_large <directory> <parts> <instances> <faces per part>\n");
        return 2;
    }
    marlit_sample::ScaleModel zModel;
    zModel.nParts = st_Count(argv[2]);
    zModel.nInstances = st_Count(argv[3]);
    zModel.nFacesPerPart = st_Count(argv[4]);
    if (zModel.nParts == 0 || zModel.nInstances == 0 || zModel.nFacesPerPart == 0) {
        std::fprintf(stderr, "make_large: the counts are whole numbers from 1 to 1000000\n");
        return 2;
    }
    if (ax_inienv() != 0) {
        std::fprintf(stderr, "make_large: the kernel did not start\n");
        return 1;
    }
    std::string strError;
    const bool bOk = marlit_sample::WriteScaleModel(argv[1], zModel, marlit_sample::SampleVersion(), &strError);
    ax_clrall();
    if (!bOk) {
        std::fprintf(stderr, "make_large: %s\n", strError.c_str());
        return 1;
    }
    return 0;
}
