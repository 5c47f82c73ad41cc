// Marlit: converts a top component file (TBK) into a neutral file (QOX).
#include "MarlitMain.h"

int main(int argc, char** argv)
{
    return MarlitRun(argc, argv);
}
