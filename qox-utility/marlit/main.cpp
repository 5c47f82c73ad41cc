// Marlit: converts a top component file (TBK) into a neutral file (QOX).
#include <cstdio>

namespace {

void PrintUsage()
{
    std::printf("Usage:\n");
    std::printf("  Marlit.exe -i<Input Top Component File Path> -o<Output Qox Path> [-t] [-r] [-h] [-d<Debug Level>]\n");
}

} // namespace

int main(int argc, char** argv)
{
    (void)argc;
    (void)argv;
    // The reading and writing road is not wired up yet: every run ends with the usage.
    PrintUsage();
    return 1;
}
