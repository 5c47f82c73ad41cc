// The bodyform table, then the modelform table.
#include "vuq_cleaner/healing_driver/step_tables/st_HealStepTables.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_cleaner/healing_driver/curves_surfaces/KclAutoRestoreQox3Assembly.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_FixNormalDirectionOfRevolutionAll.h"
#include "vuq_cleaner/healing_driver/short_edges/ax_UpdateModelShortestCrvLength.h"
#include "vuq_cleaner/healing_driver/short_edges/ax_UpdateShortestCrvLengthAll.h"
#include "vuq_cleaner/model_cleanup/display_attributes/ax_ApproximateAxisColorInModel.h"
#include "vuq_cleaner/model_cleanup/assembly_names/ax_AvoidNamelessObject.h"
#include "vuq_cleaner/model_cleanup/assembly_names/ax_AvoidProhibitedNameOnWindows.h"
#include "vuq_cleaner/model_cleanup/assembly_names/ax_AvoidSameNameObject.h"
#include "vuq_cleaner/model_cleanup/display_attributes/ax_BreakModelNoteHierarchy.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_CheckAndRemoveEmptyBodyAll.h"
#include "vuq_cleaner/model_cleanup/assembly_names/ax_ChoosePartName.h"
#include "vuq_cleaner/model_cleanup/assembly_names/ax_CnvBodyGroupToBodyAll2.h"
#include "vuq_cleaner/model_cleanup/assembly_names/ax_CopyAsmNameToBody.h"
#include "vuq_cleaner/model_cleanup/assembly_names/ax_CopyMirrorInstance.h"
#include "vuq_cleaner/model_cleanup/assembly_names/ax_CreateLowestAssembly.h"
#include "vuq_cleaner/model_cleanup/assembly_names/ax_CreateOneTopAssembly2.h"
#include "vuq_cleaner/model_cleanup/assembly_names/ax_MakeAllAssemblyFlat3.h"
#include "vuq_cleaner/model_cleanup/assembly_names/ax_MakeMatrixOrthogonal.h"
#include "vuq_cleaner/model_cleanup/assembly_names/ax_RemoveEmptyInsAndAsm.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_RemoveNonSolidElementAll2.h"
#include "vuq_cleaner/model_cleanup/assembly_names/ax_ReplaceObjectName.h"
#include "vuq_cleaner/model_cleanup/assembly_names/ax_SeparateBodyForVolumeAll.h"
#include "vuq_cleaner/model_cleanup/assembly_names/ax_SeparateWireFrameAll.h"
#include "vuq_cleaner/model_cleanup/assembly_names/ax_UnScalePart.h"
#include "vuq_cleaner/model_cleanup/assembly_names/q3_AvoidNamelessObject.h"
#include "vuq_cleaner/model_cleanup/assembly_names/q3_AvoidProhibitedNameOnWindows.h"
#include "vuq_cleaner/model_cleanup/assembly_names/q3_AvoidSameNameComponent.h"
#include "vuq_cleaner/model_cleanup/assembly_names/q3_CheckAndRemoveEmptyBodyAll.h"
#include "vuq_cleaner/model_cleanup/assembly_names/q3_ChoosePartName.h"
#include "vuq_cleaner/model_cleanup/assembly_names/q3_CopyAssemblyNameToPart.h"
#include "vuq_cleaner/model_cleanup/assembly_names/q3_CopyMirrorInstance.h"
#include "vuq_cleaner/model_cleanup/assembly_names/q3_CreateOneTopAssembly.h"
#include "vuq_cleaner/model_cleanup/assembly_names/q3_MakeAllAssemblyFlat3.h"
#include "vuq_cleaner/model_cleanup/assembly_names/q3_MakeMatrixOrthogonal.h"
#include "vuq_cleaner/model_cleanup/assembly_names/q3_RemoveEmptyInsAndAsm.h"
#include "vuq_cleaner/model_cleanup/assembly_names/q3_ReplaceObjectName.h"
#include "vuq_cleaner/model_cleanup/assembly_names/q3_SeparateBodyForVolumeAll.h"
#include "vuq_cleaner/model_cleanup/assembly_names/q3_SeparateWireFrameAll.h"
#include "vuq_cleaner/model_cleanup/assembly_names/q3_UnScalePart.h"
#include "vuq_cleaner/topology_repair/ax_RemoveModelIsoGroup.h"
#include "vuq_element/conversion/ax_CnvOccTreeToV2Assembly.h"
#include "vuq_element/conversion/ax_RemoveAttributeOwnerAll.h"
#include "vuq_element/element_ops/brep_records/ax_DeleteEmptyVolumeAndShellInBody.h"
#include "vuq_element/element_ops/properties/ax_CleanModelTopOccInst.h"
#include "vuq_element/heal_helper/ax_ConvertAttributeMap.h"
#include "vuq_element/heal_helper/ax_SeparateWireFrame.h"
#include "vuq_element/heal_helper/q3_IsComponentSplitFromAssembly.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/entry_point/ax_ReportStatus.h"
#include "vuq_file/log/processing/q3_ConvertAttributeMap.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

// The result of a guarded step that threw.
enum : int { ST_RC_EXCEPTION = 99 };

_AX_BODY* st_Body(AX_ELEMENT* pzBody)
{
    return reinterpret_cast<_AX_BODY*>(pzBody);
}

// Read again at each call, it chooses between the q3_ and ax_ variants of a step. The two often
// take different arguments, so a change to one branch rarely carries over unchanged.
bool st_Qox3()
{
    return st_Sw(275) != 0;
}

// A structure step's operation inside the version-2 guard (active with
// switch 275): every exception, the guard's own included, is logged under
// the step's name and gives 99.
template <class F>
int st_UnderQox2(const char* acStep, const char* acLabel, F&& fn)
{
    // zGuard is built inside the guarded lambda and lives until fn has returned, so its destructor
    // runs before the result gets back to the step. Moving it outside the lambda would let its
    // exceptions past the handler.
    return KXU_GUARD_RC(acStep, static_cast<int>(ST_RC_EXCEPTION), [&] {
        const KclAutoRestoreQox3Assembly zGuard(st_Qox3(), acLabel);
        return fn();
    });
}

// --- bodyform ---

int st_CnvBodyGroupToBodyInBody(AX_ELEMENT* pzBody)
{
    // The row's gate already demands a nonzero 119; here the value 2 alone turns the last argument
    // on, so 1 and 3 both run the conversion with false.
    return st_UnderQox2("Exec_CnvBodyGroupToBodyAll", "BODYGRP_TO_BODY",
                        [&] { return ax_CnvBodyGroupToBodyInBody(st_Body(pzBody), 1, st_Sw(119) == 2); });
}
// Uses the same step name and label as the body form, so an exception is logged alike for either
// target.
int st_CnvBodyGroupToBodyModel()
{
    return st_UnderQox2("Exec_CnvBodyGroupToBodyAll", "BODYGRP_TO_BODY",
                        [] { return ax_CnvBodyGroupToBodyAll2(0, st_Sw(119) == 2); });
}

// Like its model form below, it runs under the guard, so an exception becomes 99 and the runner
// logs it and goes on.
int st_RemoveNonSolidElementInBody(AX_ELEMENT* pzBody)
{
    return st_UnderQox2("Exec_RemoveNonSolidElementAll", "REMOVE_NON_SOLID_ELM",
                        [&] { return ax_RemoveNonSolidElementInBody(st_Body(pzBody), 1); });
}
int st_RemoveNonSolidElementModel()
{
    return st_UnderQox2("Exec_RemoveNonSolidElementAll", "REMOVE_NON_SOLID_ELM",
                        [] { return ax_RemoveNonSolidElementAll2(0); });
}

// The step's own entries: the body entry reads switch 133 itself, the
// model entry takes it as its mode.
int st_CnvVolumeToBodyInBody(AX_ELEMENT* pzBody)
{
    // The separation gets the address of a local handle, so whatever it writes there stays here.
    // The runner looks its bodies up by id after the step and does not need the handle.
    _AX_BODY* pzHolder = st_Body(pzBody);
    return ax_SeparateBodyForVolumeInBody(&pzHolder, nullptr);
}
// Reached only with 133 nonzero and 275 zero, as the row's gate demands; with 275 set, modelform 7
// does the separation instead.
int st_CnvVolumeToBodyModel()
{
    return ax_SeparateBodyForVolumeAll(st_Sw(133));
}

int st_ConvertBodyAttributeMap(AX_ELEMENT* pzBody)
{
    return st_Qox3() ? q3_ConvertBodyAttributeMap(pzBody) : ax_ConvertBodyAttributeMap(pzBody);
}

int st_SeparateWireFrameInBody(AX_ELEMENT* pzBody)
{
    // The variants take the switch and the body in opposite order, and the ax_ one wants the
    // switch unsigned.
    const int iSwitch = st_Sw(104);
    if (st_Qox3())
        return q3_SeparateWireFrameInBody(st_Body(pzBody), iSwitch);
    return ax_SeparateWireFrame(static_cast<unsigned int>(iSwitch), st_Body(pzBody), nullptr);
}
int st_SeparateWireFrameModel()
{
    const int iSwitch = st_Sw(104);
    return st_Qox3() ? q3_SeparateWireFrameAll(iSwitch, 1) : ax_SeparateWireFrameAll(iSwitch);
}

// The length needs updating here only if a separation was asked for. With 68 = 1, 133 = 0 and 104
// = 2 the gate opens; with 133 and 104 both 0 it stays closed, as it does for 68 = 2.
bool st_UpdateShortestCrvAfterSplitGate()
{
    return st_Sw(68) == 1 && (st_Sw(133) != 0 || st_Sw(104) != 0);
}

// The body's own handle: the removal clears it, the runner finds out by id.
int st_RemoveEmptyBodyInBody(AX_ELEMENT* pzBody)
{
    _AX_BODY* pz = st_Body(pzBody);
    const int iSwitch = st_Sw(147);
    // This variant only distinguishes 1 from the other values, while the one below uses the whole
    // range 1 to 5.
    if (st_Qox3())
        return q3_CheckAndRemoveEmptyBody(&pz, iSwitch == 1);
    // Values 1 to 5 become modes 0 to 4, so 3 is passed as 2. Others pass the row's nonzero gate
    // but do nothing and count as success.
    if (iSwitch < 1 || iSwitch > 5)
        return 0;
    return ax_CheckAndRemoveEmptyBody(&pz, iSwitch - 1);
}
int st_RemoveEmptyBodyModel()
{
    const int iSwitch = st_Sw(147);
    // Same reading of switch 147 as in the body form; keep the two in step, or the result will
    // depend on the target.
    if (st_Qox3())
        return q3_CheckAndRemoveEmptyBodyAll(iSwitch == 1);
    if (iSwitch < 1 || iSwitch > 5)
        return 0;
    return ax_CheckAndRemoveEmptyBodyAll(iSwitch - 1);
}

// --- modelform ---

bool st_UpdateModelShortestCrvGate()
{
    // 68 must be exactly 1 while any nonzero 71 is enough: 68 = 2 with 71 = 0 keeps the gate
    // closed, 68 = 0 with 71 = 3 opens it.
    return st_Sw(68) == 1 || st_Sw(71) != 0;
}

int st_RemoveModelIsoGroup()
{
    return st_UnderQox2("Exec_RemoveModelIsoGroup", "REMOVE_ISO_GROUP", [] { return ax_RemoveModelIsoGroup(); });
}

// Notes, body groups and axes of the model itself, each under its switch
// with its own line; a failure does not stop the next kind.
int st_RemoveModelAttribute(const HealStepTarget&)
{
    // One entry per kind: its switch, the attribute type handed to the removal, and its status
    // line. The order here is the order of removal, and a new kind needs only a new entry.
    static const struct {
        int iSwitch;
        int iAttrType;
        const char* acStatus;
    } azKind[] = {
        {136, 6, "Removing Model Notes!!"}, {135, 3, "Removing Model BodyGroup!!"}, {310, 1, "Removing axes!!"}};
    AX_ELEMENT* pzModel = reinterpret_cast<AX_ELEMENT*>(ax_GetModel());
    int iResult = 0;
    for (const auto& z : azKind) {
        if (st_Sw(z.iSwitch) == 0)
            continue;
        ax_ReportStatus(z.acStatus);
        // The last failure wins and a later success does not erase it: codes 2, 0, 5 give 5, and
        // 2, 0, 0 give 2.
        if (const int iRc = ax_RemoveAttributeOwnerAll(pzModel, z.iAttrType))
            iResult = iRc;
    }
    return iResult;
}

int st_ConvertModelAttributeMap()
{
    return st_Qox3() ? q3_ConvertModelAttributeMap() : ax_ConvertModelAttributeMap();
}

int st_RemoveEmptyInsAndAsm()
{
    // Exceptions give 99 as in st_UnderQox2, but no KclAutoRestoreQox3Assembly is set up, since
    // each variant is called directly for the current value of 275.
    return KXU_GUARD_RC("Exec_RemoveEmptyInsAndAsm", static_cast<int>(ST_RC_EXCEPTION), [] {
        return st_Qox3() ? q3_RemoveEmptyInsAndAsm(st_Sw(147) == 1) : ax_RemoveEmptyInsAndAsm();
    });
}

// There is no ax_ branch because the row's gate requires 275 to be nonzero; it is the counterpart
// of bodyform 2.
int st_CnvVolumeToBodyAll2()
{
    return q3_SeparateBodyForVolumeAll(st_Sw(133), st_Sw(193), st_Sw(277));
}

int st_CreateLowestAssembly()
{
    return st_UnderQox2("Exec_CreateLowestAssembly", "CREATE_LOWEST_ASM", [] { return ax_CreateLowestAssembly(); });
}

// Shared by modelform 16, modelform 17 and the flattening step. The value of 143 is passed on, so
// one function serves both copy directions those rows announce.
int st_ChoosePartName()
{
    const int iSwitch = st_Sw(143);
    return st_Qox3() ? q3_ChoosePartName(iSwitch) : ax_ChoosePartName(iSwitch);
}

// The part names first when the flattening keeps them (143 = 1, 74 = 4),
// then the flattening; two lines.
int st_MakeAllAssemblyFlat(const HealStepTarget&)
{
    // The row of this step has no gate of its own, so the switch is tested here, before any status
    // line is shown.
    if (st_Sw(74) == 0)
        return 0;
    return KXU_GUARD_RC("Exec_MakeAllAssemblyFlat", static_cast<int>(ST_RC_EXCEPTION), [] {
        int iRc = 0;
        // Modelform 17 excludes 74 = 4, so the names are copied once: with 143 = 1 and 74 = 4 here
        // before the flattening, with 143 = 1 and 74 = 2 in that later row.
        if (st_Sw(143) == 1 && st_Sw(74) == 4) {
            ax_ReportStatus("Copying name from body to volume!!");
            iRc |= st_ChoosePartName();
        }
        ax_ReportStatus("Breaking assembly structure!!");
        const int iSwitch = st_Sw(74);
        // The flattening runs even if the name copy failed. The codes are combined bitwise, so 0
        // means both succeeded, but 1 and 2 together come back as 3, which is neither call's own
        // code.
        iRc |= st_Qox3() ? q3_MakeAllAssemblyFlat(iSwitch) : ax_MakeAllAssemblyFlat(static_cast<unsigned int>(iSwitch));
        return iRc;
    });
}

// Gives the fix the element-pointer signature that the walk over the model's body list calls.
int st_FixRevolutionNormal(AX_ELEMENT* pzBody)
{
    return ax_FixNormalDirectionOfRevolutionInBody(st_Body(pzBody));
}

int st_CopyMirrorInstance()
{
    int iRc = st_Qox3() ? q3_CopyMirrorInstance() : ax_CopyMirrorInstance();
    // The normal fix is an extra after the mirror copy. It needs 274 nonzero and the model's id to
    // be 167; when the id cannot be read, the copy's own result is returned.
    if (st_Sw(274) == 0)
        return iRc;
    int32_t iDstCad = 0;
    _AX_MODEL* pzModel = ax_GetModel();
    if (ax_GetModelDstCadId(pzModel, &iDstCad) != 0 || iDstCad != 167)
        return iRc;
    const int iFix = ax_DoForAllByTable(reinterpret_cast<AX_ELEMENT*>(pzModel), AX_LIST_MODEL_BODY,
                                        st_FixRevolutionNormal, AX_WALK_GO_ON);
    // The walk also runs after a failed copy, but the copy's code has precedence: 3 and 4 give 3,
    // 0 and 4 give 4.
    return iRc != 0 ? iRc : iFix;
}

int st_UnScalePart()
{
    return st_Qox3() ? q3_UnScalePart() : ax_UnScalePart();
}

// Modelform 13 has neither gate nor status line, so this runs each time the table gets that far,
// whatever the switches say; 275 only picks the variant.
int st_MakeMatrixOrthogonal()
{
    return st_Qox3() ? q3_MakeMatrixOrthogonal() : ax_MakeMatrixOrthogonal();
}

int st_ReplaceObjectName()
{
    return st_Qox3() ? q3_ReplaceObjectName() : ax_ReplaceObjectName();
}

int st_AvoidProhibitedNameOnWindows()
{
    // Only the ax_ variant takes the switch as unsigned, hence the cast in that branch alone.
    const int iSwitch = st_Sw(231);
    return st_Qox3() ? q3_AvoidProhibitedNameOnWindows(iSwitch)
                     : ax_AvoidProhibitedNameOnWindows(static_cast<unsigned int>(iSwitch));
}

int st_AvoidNamelessObject()
{
    // With 132 = 2 the assembly names are copied before the nameless pass, so that pass works on
    // the names the copy left. A failed copy does not hold it back, and the two codes are combined
    // bitwise.
    const bool bCopy = st_Sw(132) == 2;
    int iRc = 0;
    if (st_Qox3()) {
        if (bCopy)
            iRc |= q3_CopyAssemblyNameToPart();
        return iRc | q3_AvoidNamelessObject();
    }
    if (bCopy)
        iRc |= ax_CopyAsmNameToBody();
    return iRc | ax_AvoidNamelessObject();
}

int st_CreateOneTopAssembly()
{
    // The gate only asks for a nonzero 98; the value itself goes on to the variant, so its meaning
    // is settled there.
    const int iSwitch = st_Sw(98);
    return st_Qox3() ? q3_CreateOneTopAssembly(iSwitch) : ax_CreateOneTopAssembly2(iSwitch);
}

// Runs from the last modelform row, after the rows that copy, replace or fill in names, so it sees
// the names they produced. A naming step placed after it could bring back duplicates.
int st_AvoidSameNameObject()
{
    const int iSwitch = st_Sw(138);
    return st_Qox3() ? q3_AvoidSameNameComponent(iSwitch) : ax_AvoidSameNameObject(iSwitch);
}

}  // namespace

// Each plain row holds the step name, its gate, its status line, the body form and the model form.
// A null gate means the step is not switched, a null line that none is given. The modelform rows
// leave the body form null because the runner hands that table the model as target. Steps made
// with st_OwnStep do their own gating and status lines. The captureless lambdas convert to the
// plain function pointers the row stores.
const HealStepRow g_azHealRowsBodyModelForm[] = {
    // bodyform 0
    {"Exec_CnvBodyGroupToBodyAll", st_Nz<119>, "Converting BodyGroup to Body!!", st_CnvBodyGroupToBodyInBody,
     st_CnvBodyGroupToBodyModel},
    // bodyform 1
    {"Exec_RemoveNonSolidElementAll", st_Nz<134>, "Removing all the elements not belonging to closed volume!!",
     st_RemoveNonSolidElementInBody, st_RemoveNonSolidElementModel},
    // bodyform 2
    {"Exec_CnvVolumeToBodyAll1", st_All<st_Nz<133>, st_Zero<275>>, "Separating volume to body!!",
     st_CnvVolumeToBodyInBody, st_CnvVolumeToBodyModel},
    // bodyform 3
    {"Exec_ConvertAttributeMap", st_Nz<175>, "Converting system / user Attribute keys!!", st_ConvertBodyAttributeMap},
    // bodyform 4
    {"Exec_SeparateWireFrameAll", st_Nz<104>, "Separating WF and point groups!!", st_SeparateWireFrameInBody,
     st_SeparateWireFrameModel},
    // bodyform 5
    {"Exec_stmncv2", st_UpdateShortestCrvAfterSplitGate, "Updating shortest curve length!!",
     [](AX_ELEMENT* b) { return ax_UpdateShortestCrvLengthInBody(st_Body(b)); }, ax_UpdateShortestCrvLengthAll},
    // bodyform 6, always
    {"Exec_CleanVolAndShell", nullptr, "Removing empty volume and shell!!",
     [](AX_ELEMENT* b) { return ax_DeleteEmptyVolumeAndShellInBody(st_Body(b)); }},
    // bodyform 7
    {"Exec_RemoveEmptyBody", st_Nz<147>, "Removing all empty bodies!!", st_RemoveEmptyBodyInBody,
     st_RemoveEmptyBodyModel},
    // modelform 0
    {"Exec_ApproximateModelAxisColor", st_Nz<109>, "Approximating axis color in model!!", nullptr,
     [] { return ax_ApproximateAxisColorInModel(st_Sw(109)); }},
    // modelform 1
    {"Exec_UpdateShortestCrvLength", st_UpdateModelShortestCrvGate, "Updating shortest curve length in model!!",
     nullptr, ax_UpdateModelShortestCrvLength},
    // modelform 2
    {"Exec_BreakModelNoteHierarchy", st_Nz<88>, "Breaking model and assembly note hierarchy!!", nullptr,
     [] { return ax_BreakModelNoteHierarchy(st_Sw(88)); }},
    // modelform 3
    {"Exec_RemoveModelIsoGroup", st_Nz<106>, "Removing Isolated Groups in model!!", nullptr, st_RemoveModelIsoGroup},
    // modelform 4: a line per kind removed
    st_OwnStep("Exec_RemoveModelAttribute", st_RemoveModelAttribute),
    // modelform 5
    {"Exec_ConvertModelAttributeMap", st_Nz<175>, "Converting model system / user Attribute keys!!", nullptr,
     st_ConvertModelAttributeMap},
    // modelform 6
    {"Exec_RemoveEmptyInsAndAsm", st_Any<st_Nz<119>, st_Nz<134>, st_Nz<147>>, "Removing unused assembly and instance!!",
     nullptr, st_RemoveEmptyInsAndAsm},
    // modelform 7
    {"Exec_CnvVolumeToBodyAll2", st_All<st_Nz<133>, st_Nz<275>>, "Separating volume to body!!", nullptr,
     st_CnvVolumeToBodyAll2},
    // modelform 8
    {"Exec_CleanModelTopOccInst", st_Nz<238>, "Cleaning model top occ instances!!", nullptr,
     ax_CleanModelTopOccInstAll},
    // modelform 9
    {"Exec_CreateLowestAssembly", st_Nz<131>, "Creating lowest assemblies!!", nullptr, st_CreateLowestAssembly},
    // modelform 10: two lines
    st_OwnStep("Exec_MakeAllAssemblyFlat", st_MakeAllAssemblyFlat),
    // modelform 11
    {"Exec_CopyMirrorInstance", st_Nz<121>, "Copying mirrored Instances!!", nullptr, st_CopyMirrorInstance},
    // modelform 12
    {"Exec_UnScalePart", st_Nz<166>, "Unscaling part!!", nullptr, st_UnScalePart},
    // modelform 13, always
    {"Exec_MakeMatrixOrthogonal", nullptr, nullptr, nullptr, st_MakeMatrixOrthogonal},
    // modelform 14
    {"Exec_MakeComponentPerOccTree", st_Nz<275>, nullptr, nullptr, q3_MakeComponentPerOccTree},
    // modelform 15, always
    {"Exec_RemoveUnneededProperty", nullptr, nullptr, nullptr, q3_RemoveInvalidPropertyOfSplitFromAssembly},
    // modelform 16
    {"Exec_ChoosePartName2", st_Eq<143, 2>, "Copying name from volume to body!!", nullptr, st_ChoosePartName},
    // modelform 17
    {"Exec_ChoosePartName1", st_All<st_Eq<143, 1>, st_Ne<74, 4>>, "Copying name from body to volume!!", nullptr,
     st_ChoosePartName},
    // modelform 18
    {"Exec_ReplaceObjectName", st_Any<st_Nz<184>, st_Nz<185>, st_Nz<186>>,
     "Replacing object name, part name and part number!!", nullptr, st_ReplaceObjectName},
    // modelform 19
    {"Exec_AvoidProhibitedNameOnWindows", st_Nz<231>, "Avoid Prohibited Name on Windows!!", nullptr,
     st_AvoidProhibitedNameOnWindows},
    // modelform 20
    {"Exec_AvoidNamelessObject", st_Nz<132>, "Avoid Nameless Object!!", nullptr, st_AvoidNamelessObject},
    // modelform 21
    {"Exec_CreateOneTopAssembly", st_Nz<98>, "Putting all elements under top assembly!!", nullptr,
     st_CreateOneTopAssembly},
    // modelform 22
    {"Exec_AvoidSameNameObject", st_Nz<138>, "Avoid Same Name Object!!", nullptr, st_AvoidSameNameObject},
};
// A const at namespace scope is local to its source file in C++ unless declared extern, so without
// the keyword other files could not link to the count. It is computed from the array, 8 bodyform
// and 23 modelform rows giving 31, and follows when a row is added.
extern const int g_nHealRowsBodyModelForm = static_cast<int>(sizeof(g_azHealRowsBodyModelForm) / sizeof(g_azHealRowsBodyModelForm[0]));
