// The bodyform table, then the modelform table.
#include "vuq_cleaner/healing_driver/step_tables/st_HealStepTables.h"

namespace {

}  // namespace

const HealStepRow g_azHealRowsBodyModelForm[] = {
    {"Exec_CnvBodyGroupToBodyAll", st_Never},  // bodyform 0
    {"Exec_RemoveNonSolidElementAll", st_Never},  // bodyform 1
    {"Exec_CnvVolumeToBodyAll1", st_Never},  // bodyform 2
    {"Exec_ConvertAttributeMap", st_Never},  // bodyform 3
    {"Exec_SeparateWireFrameAll", st_Never},  // bodyform 4
    {"Exec_stmncv2", st_Never},  // bodyform 5
    {"Exec_CleanVolAndShell", st_Never},  // bodyform 6
    {"Exec_RemoveEmptyBody", st_Never},  // bodyform 7
    {"Exec_ApproximateModelAxisColor", st_Never},  // modelform 0
    {"Exec_UpdateShortestCrvLength", st_Never},  // modelform 1
    {"Exec_BreakModelNoteHierarchy", st_Never},  // modelform 2
    {"Exec_RemoveModelIsoGroup", st_Never},  // modelform 3
    {"Exec_RemoveModelAttribute", st_Never},  // modelform 4
    {"Exec_ConvertModelAttributeMap", st_Never},  // modelform 5
    {"Exec_RemoveEmptyInsAndAsm", st_Never},  // modelform 6
    {"Exec_CnvVolumeToBodyAll2", st_Never},  // modelform 7
    {"Exec_CleanModelTopOccInst", st_Never},  // modelform 8
    {"Exec_CreateLowestAssembly", st_Never},  // modelform 9
    {"Exec_MakeAllAssemblyFlat", st_Never},  // modelform 10
    {"Exec_CopyMirrorInstance", st_Never},  // modelform 11
    {"Exec_UnScalePart", st_Never},  // modelform 12
    {"Exec_MakeMatrixOrthogonal", st_Never},  // modelform 13
    {"Exec_MakeComponentPerOccTree", st_Never},  // modelform 14
    {"Exec_RemoveUnneededProperty", st_Never},  // modelform 15
    {"Exec_ChoosePartName2", st_Never},  // modelform 16
    {"Exec_ChoosePartName1", st_Never},  // modelform 17
    {"Exec_ReplaceObjectName", st_Never},  // modelform 18
    {"Exec_AvoidProhibitedNameOnWindows", st_Never},  // modelform 19
    {"Exec_AvoidNamelessObject", st_Never},  // modelform 20
    {"Exec_CreateOneTopAssembly", st_Never},  // modelform 21
    {"Exec_AvoidSameNameObject", st_Never},  // modelform 22
};
extern const int g_nHealRowsBodyModelForm = static_cast<int>(sizeof(g_azHealRowsBodyModelForm) / sizeof(g_azHealRowsBodyModelForm[0]));
