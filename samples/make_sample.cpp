// Writes the sample model that the repository ships: an assembly with
// instances of two parts whose B-rep bodies carry plane, cylinder and NURBS
// faces, in component files of their own, and the reading-direction files
// that name them.
//   make_sample <directory>
#include "SampleModel.h"

#include "vuq_element/element_ops/assembly_compare/ax_inienv.h"
#include "vuq_env/environment/ax_clrall.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sample <directory>\n");
        return 2;
    }
    if (ax_inienv() != 0) {
        std::fprintf(stderr, "make_sample: the kernel did not start\n");
        return 1;
    }
    std::string strError;
    const bool bOk = marlit_sample::WriteSample(argv[1], marlit_sample::SampleVersion(), &strError);
    ax_clrall();
    if (!bOk) {
        std::fprintf(stderr, "make_sample: %s\n", strError.c_str());
        return 1;
    }
    return 0;
}
