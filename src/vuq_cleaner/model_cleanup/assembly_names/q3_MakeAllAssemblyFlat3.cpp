/*
 * Flattens assembly structures, so that parts buried at any depth end up at the top, under one
 * assembly, or in place with their geometry already positioned. The walk alternates between
 * st_MakeAssemblyFlat, which goes over the children of a tree, and st_MakeAsmInstFlat, which adds
 * one instance's matrix, display flag and colour to what it inherited. At a part the gathered
 * values are either put on a new instance or worked into a clone of the part. The entry points
 * prepare the model, start the walk with neutral values, and then remove emptied assemblies or
 * combine the parts, depending on the mode.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/q3_MakeAllAssemblyFlat3.h"

#include "vuq_cleaner/model_cleanup/assembly_names/st_CurrentSession.h"

#include "vuq_cleaner/model_cleanup/assembly_names/q3_ReplaceComponent.h"
#include "vuq_cleaner/model_cleanup/assembly_names/st_CompRepCombiner.h"
#include "vuq_cleaner/model_cleanup/assembly_names/st_NeedLessAssemblyElementRemover.h"
#include "vuq_element/annotation/KelEnumComponentType.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_element/conversion/ax_CnvOccTreeToV2AssemblyAll.h"
#include "vuq_element/conversion/q3_CleanQox2AssemblyStructure.h"
#include "vuq_element/heal_helper/ax_SetElementColor.h"
#include "vuq_element/heal_helper/q3_UnshareComponentInModel.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_file/entry_point/ax_UnloadToTemporaryFileImpl.h"
#include "vuq_polygon/ax_SetElementMaterialColorProperty.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_GetSystemHandednessType.h"
#include "vuq_utility/ax_StringUtil.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmCompRepUnloadedData.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"

#include <array>
#include <cinttypes>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using mox::KxmComponent;
using mox::KxmCompRep;
using mox::KxmOccInst;
using mox::KxmOccTree;
using mox::KxmOccurrence;
using mox::KxmSmartPtr;

using Matrix44 = std::array<double, 16>;

// Modes 2, 3, 7 and 9 are refused by the entry point. Modes 4 and 6 walk as mode 1 and differ only
// in combining the parts into one afterwards. Mode 5 instances the existing parts under one
// assembly, and mode 8 keeps the assemblies and moves the placements into the geometry. FlatWalk
// therefore never holds 4 or 6.
enum FlatMode : int {
    ST_FLAT_PARTS_AT_TOP = 1,
    ST_FLAT_OBSOLETE_2 = 2,
    ST_FLAT_OBSOLETE_3 = 3,
    ST_FLAT_ONE_PART = 4,
    ST_FLAT_ONE_ASSEMBLY = 5,
    ST_FLAT_ONE_PART_NAMED = 6,
    ST_FLAT_PER_TOP = 7,
    ST_FLAT_KEEP_STRUCTURE = 8,
    ST_FLAT_PER_ASSEMBLY = 9,
};

const char* const ST_XFORM = "$Xform";
const char* const ST_NAME = "$Name";
const char* const ST_DISPLAY = "$Display";
const char* const ST_COLOR = "$Color";
const KutVersionInfo s_zUnloadVersion(3, 4, 0, 0);
// Counts bytes without the terminator; the buffer that uses it is one byte longer.
const int ST_INSTANCE_NAME_BYTES = 80;

// Colour gathered on the way down. It is passed by value, so what one branch finds does not reach
// its siblings. bIsSet selects which level wins when several instances are coloured, and
// bOverwrite whether the winner replaces colours that the elements of the part already have.
struct InheritedColor {
    int32_t bOverwrite;
    int32_t bIsSet;
    AX_MATERIAL_COLOR zColor;
};

// The walk's settings, the same for every step of one run.
struct FlatWalk {
    // The mode after 4 and 6 have been turned into 1.
    int iEffectiveMode;
    int bDisplayOption;
    int bColorOption;
    // Assembly that receives the flattened parts; while it is null, new parts are attached at the
    // top of the model.
    KxmSmartPtr<KxmOccTree> pzTopAssembly;
};

Matrix44 st_Identity()
{
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

// Row-major product a*b, so b acts on a point first and a second. Entry 3, the x translation, is
// a[0]*b[3] + a[1]*b[7] + a[2]*b[11] + a[3]*b[15]. The zero start matters because the loop only
// adds.
Matrix44 st_Product(const double* a, const double* b)
{
    Matrix44 c{};
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 4; ++k)
            for (int j = 0; j < 4; ++j)
                c[4 * r + k] += a[4 * r + j] * b[4 * j + k];
    return c;
}

// Default colour id and opaque; a failing test is logged and counts as not
// default.
bool st_IsDefaultColor(const AX_MATERIAL_COLOR& zColor, const char* acWho)
{
    int bDefault = 0, bOpaque = 0;
    if (ax_IsDefaultMaterialColor(zColor, &bDefault, &bOpaque) != 0) {
        ax_ErrorClear(acWho, 0, "ax_IsDefaultMaterialColor", __FILE__, __LINE__);
        return false;
    }
    // A transparent colour with the default id does not count as default and is inherited like any
    // other.
    return bDefault != 0 && bOpaque != 0;
}

AX_MATERIAL_COLOR st_DefaultColor()
{
    AX_MATERIAL_COLOR zColor{};
    if (ax_GetDefaultMaterialColor(&zColor) != 0)
        AX_RAISE("ax_GetDefaultMaterialColor");
    return zColor;
}

// Returns a list of its own, so representations can be loaded, cloned or unloaded while the caller
// goes through it.
std::vector<KxmSmartPtr<KxmCompRep>> st_EqualReps(const KxmSmartPtr<KxmCompRep>& pzRep)
{
    std::vector<KxmSmartPtr<KxmCompRep>> vzEqual;
    pzRep->GetAllEqualCompRep(&vzEqual);
    return vzEqual;
}

// Loads an unloaded representation; a B-rep drops the data it came from.
bool st_LoadIfUnloaded(const KxmSmartPtr<KxmCompRep>& pzRep)
{
    // The result tells the caller whether the load happened here, and so whether it has to be
    // undone afterwards.
    if (pzRep->IsLoadedInVuq())
        return false;
    std::unique_ptr<mox::KxmCompRepUnloadedData> pzData;
    pzRep->LoadTemporaryFile(&pzData);
    if (pzRep->GetCompRepType() != KxmCompRep::BREP_TYPE && pzData != nullptr)
        pzRep->StoreBrepDataAfterLoading(pzData);
    return true;
}

// The tree is attached to the model at once, while it is still empty. A caller that walks the top
// trees must collect them before this call, or the new assembly would be among them.
KxmSmartPtr<KxmOccTree> st_CreateAssemblyComponent(const mox::KxmModelPtr& pzModel)
{
    return KXU_GUARD("st_CreateAssemblyComponent", [&] {
        AX_CHECK(! pzModel.IsNull());
        const KxmSmartPtr<KxmComponent> pzComp = pzModel->CreateComponent(KEL_COMPONENT_TYPE_ASSEMBLY);
        const KxmSmartPtr<KxmCompRep> pzRep = mox::MogCreateObject<KxmCompRep>(pzModel->GetModelSession()->GetObjectFamily());
        pzComp->GetComponentScope()->AddRepresentation(pzRep);
        const KxmSmartPtr<KxmOccTree> pzTree = pzComp->CreateOccTree(pzRep);
        pzModel->AttachOccTree(pzTree);
        return pzTree;
    });
}

// Puts the inherited colour on the contents of one representation. A default colour means that
// nothing was inherited and changes nothing. For a B-rep the body is coloured first, then the
// child elements of the scope are handled for every type of representation.
void st_SetInstColorToElemInCompRep(const KxmSmartPtr<KxmCompRep>& pzRep, const InheritedColor& zRecord)
{
    KXU_GUARD("st_SetInstColorToElemInCompRep", [&] {
        AX_CHECK(! pzRep.IsNull());
        if (st_IsDefaultColor(zRecord.zColor, "st_SetInstColorToElemInCompRep"))
            return;
        if (pzRep->GetCompRepType() == KxmCompRep::BREP_TYPE) {
            _AX_BODY* pzBody = nullptr;
            if (q3_GetBrepQox2Body(pzRep.Get(), &pzBody) != 0 || pzBody == nullptr ||
                ax_SetElementColorInBody2(pzBody, &zRecord.zColor, 1, zRecord.bOverwrite) != 0)
                AX_RAISE("ax_SetElementColorInBody2");
        }
        for (const auto& pzChild : pzRep->GetCompRepScope()->GetChildElementList().CollectMembers()) {
            if (pzChild.IsNull())
                continue;
            mox::KxmMaterialColor* pzOwn = nullptr;
            // Without overwriting, a child with a colour of its own keeps it; a default colour
            // does not count as its own and is replaced.
            if (zRecord.bOverwrite == 0 && pzChild->GetMaterialColorProperty(ST_COLOR, &pzOwn) && pzOwn != nullptr &&
                !st_IsDefaultColor(pzOwn->GetValue(), "st_SetInstColorToElemInCompRep"))
                continue;
            if (ax_SetElementMaterialColorProperty(pzChild, zRecord.zColor) != 0)
                AX_RAISE("ax_SetElementMaterialColorProperty");
        }
    });
}

// Only ever hides: the caller uses it for an invisible instance, and under a visible one the
// elements keep their own display flags.
void st_SetInstDisplayToElemInCompRep(const KxmSmartPtr<KxmCompRep>& pzRep)
{
    KXU_GUARD("st_SetInstDisplayToElemInCompRep", [&] {
        AX_CHECK(! pzRep.IsNull());
        for (const auto& pzChild : pzRep->GetCompRepScope()->GetChildElementList().CollectMembers())
            if (!pzChild.IsNull())
                pzChild->SetIntegerProperty(ST_DISPLAY, 0);
    });
}

void st_UnloadUsedRepWithEqualRepToTemporaryFile(const KxmSmartPtr<KxmCompRep>& pzNewRep,
                                                 const KxmSmartPtr<KxmCompRep>& pzOrgRep)
{
    KXU_GUARD("st_UnloadUsedRepWithEqualRepToTemporaryFile", [&] {
        AX_CHECK(! pzNewRep.IsNull());
        AX_CHECK(! pzOrgRep.IsNull());
        for (const KxmSmartPtr<KxmCompRep>& pzRep : {pzNewRep, pzOrgRep}) {
            std::vector<KxmSmartPtr<KxmCompRep>> vzSet = st_EqualReps(pzRep);
            // The representation goes in front of its equal ones, so one loop writes out the
            // complete set, first for the new part and then for the source.
            vzSet.insert(vzSet.begin(), pzRep);
            for (const auto& pz : vzSet)
                if (ax_UnloadToTemporaryFileImpl(pz, s_zUnloadVersion) != 0)
                    AX_RAISE("ax_UnloadToTemporaryFileImpl");
        }
    });
}

// A mirroring placement also turns the side on which a PMI offset lies. For example a matrix that
// only negates x has determinant -1 and is left-handed, so the offsets are inverted; a rotation or
// a shift leaves them alone.
void st_InvertPmiOffsetIfMirrored(const KxmSmartPtr<KxmCompRep>& pzRep, const double* adTrans)
{
    int eType = 0;
    if (ax_GetSystemHandednessType(adTrans, &eType) != 0)
        AX_RAISE("ax_GetSystemHandednessType( adTrans, &eType ) == 0");
    if (eType == AX_SYSTEM_LEFT_HANDED && q3_InvertOffsetOfPmi(pzRep) != 0)
        AX_RAISE("q3_InvertOffsetOfPmi");
}

// Transform, PMI rule, attribute uses, colour and display of one new
// representation.
void st_FinishClone(const FlatWalk& zWalk, const KxmSmartPtr<KxmCompRep>& pzNew,
                    const KxmSmartPtr<KxmCompRep>& pzSource, double dTol, const Matrix44& mChild, int bVisible,
                    const InheritedColor& zRecord)
{
    // The same matrix drives the transformation and the PMI rule, so the two cannot disagree. All
    // changes go to the clone; the source gives only its attribute uses and stays as it was for
    // further cloning.
    pzNew->TransformCompRep(dTol, mChild.data());
    st_InvertPmiOffsetIfMirrored(pzNew, mChild.data());
    pzNew->CopyAttrUseFrom(pzSource, false);
    if (zWalk.bColorOption != 0)
        st_SetInstColorToElemInCompRep(pzNew, zRecord);
    if (zWalk.bDisplayOption != 0 && bVisible == 0)
        st_SetInstDisplayToElemInCompRep(pzNew);
}

// Mode 5 keeps the part and its geometry and adds only an instance of it. The new instance gets
// the full matrix from the top down instead of the one it had under its old parent, and takes over
// the name and attribute uses of the old instance.
void st_AttachPartUnderTopAssmByInheritedInformation(const KxmSmartPtr<KxmOccInst>& pzOccInst,
                                                     const KxmSmartPtr<KxmOccTree>& pzTopAssembly,
                                                     const double* adInheritedTrans)
{
    KXU_GUARD("st_AttachPartUnderTopAssmByInheritedInformation", [&] {
        AX_CHECK(! pzOccInst.IsNull());
        AX_CHECK(! pzTopAssembly.IsNull());
        AX_CHECK(adInheritedTrans != 0);
        const KxmSmartPtr<KxmOccTree> pzPartTree = pzOccInst->GetChildOccurrence()->GetOriginalOccurrence()->GetOwnerOccTree();
        const KxmSmartPtr<KxmOccInst> pzNewInst = pzTopAssembly->GetRootOccurrence()->AddChildOccurrenceFromOccTree(pzPartTree);
        std::string strSource;
        pzOccInst->GetTextProperty(ST_NAME, &strSource);
        // A nameless instance is named after its element id, for example "Instance42" for id 42.
        if (strSource.empty()) {
            char acId[32];
            std::snprintf(acId, sizeof acId, "Instance%" PRId32, pzOccInst->GetElementId());
            strSource = acId;
        }
        char acName[ST_INSTANCE_NAME_BYTES + 1] = {0};
        // Cuts to 80 bytes with a function that knows multi-byte characters, so the name does not
        // end in half a character.
        ax_CopyMbcsString(strSource.c_str(), sizeof acName, acName);
        const std::string strInstanceName = acName;
        AX_CHECK(!strInstanceName.empty());
        pzNewInst->SetTextProperty(ST_NAME, strInstanceName);
        pzNewInst->SetTransformationProperty(ST_XFORM, adInheritedTrans);
        pzNewInst->CopyAttrUseFrom(pzOccInst, false);
    });
}

// Makes a new part from the part under pzOccInst, with the gathered placement, colour and
// visibility worked into its elements. The component is copied first, then the used representation
// with its tree, then each equal representation. Since the geometry itself is moved, the new part
// is hung in without an "$Xform".
void st_CreatePartUnderModelByInheritedInformation(const FlatWalk& zWalk, const KxmSmartPtr<KxmOccInst>& pzOccInst,
                                                   const InheritedColor& zRecord, const Matrix44& mChild, int bVisible)
{
    KXU_GUARD("st_CreatePartUnderModelByInheritedInformation", [&] {
        AX_CHECK(! pzOccInst.IsNull());
        const mox::KxmModelSessionPtr pzSession = st_CurrentSession();
        const mox::KxmModelPtr pzModel = pzSession->GetModel();
        const KxmSmartPtr<KxmOccurrence> pzChildOcc = pzOccInst->GetChildOccurrence();
        AX_CHECK(! pzChildOcc.IsNull());
        const KxmSmartPtr<KxmCompRep> pzRep = pzChildOcc->GetUsedRepresentation();
        AX_CHECK(! pzRep.IsNull());
        // Cloning needs the data in memory. The flag is kept so that the end of the function
        // unloads again only what was unloaded before.
        const bool bLoadedHere = st_LoadIfUnloaded(pzRep);

        const KxmSmartPtr<KxmComponent> pzOwner = pzRep->GetOwnerComponent();
        AX_CHECK(! pzOwner.IsNull());
        const KxmSmartPtr<KxmComponent> pzNewComp = pzModel->CreateComponent(KEL_COMPONENT_TYPE_PART);
        pzNewComp->CopyPropertiesFrom(pzOwner);
        pzNewComp->CopyAttrUseFrom(pzOwner, false);
        KxmSmartPtr<KxmOccTree> pzNewTree;
        const KxmSmartPtr<KxmCompRep> pzNewRep = pzRep->CreateCloneIntoComponent(
            pzChildOcc->GetOriginalOccurrence()->GetOwnerOccTree(), pzNewComp, &pzNewTree);
        AX_CHECK(! pzNewRep.IsNull());
        AX_CHECK(! pzNewTree.IsNull());

        // Mode 8 points the existing child occurrence at the new tree, so the assembly above it
        // stays as it is. Otherwise the new tree goes under the collecting assembly if there is
        // one, or to the top of the model.
        if (zWalk.iEffectiveMode == ST_FLAT_KEEP_STRUCTURE)
            vuq::st_RebaseDerivedOccurrence(pzChildOcc, pzNewTree);
        else if (!zWalk.pzTopAssembly.IsNull())
            zWalk.pzTopAssembly->GetRootOccurrence()->AddChildOccurrenceFromOccTree(pzNewTree);
        else
            pzModel->AttachOccTree(pzNewTree);

        // The clone needs its body before st_FinishClone, because the colouring asks the
        // representation for that body and fails without one.
        if (pzNewRep->GetCompRepType() == KxmCompRep::BREP_TYPE) {
            _AX_BODY* pzBody = nullptr;
            if (ax_AddBodyForQox3Element(pzNewRep, pzNewTree->GetRootOccurrence(), &pzBody) != 0)
                AX_RAISE("ax_AddBodyForQox3Element");
        }
        double dTol = 0;
        if (ax_GetModelTolerance(ax_GetModel(), 1, &dTol) != 0)
            AX_RAISE("ax_GetModelTolerance");
        st_FinishClone(zWalk, pzNewRep, pzRep, dTol, mChild, bVisible, zRecord);

        std::vector<KxmSmartPtr<KxmCompRep>> vzLoadedEqual;
        // Equal representations describe the same part, so each gets the same matrix, colour and
        // visibility as the main one. Leaving one out would give the new part forms that no longer
        // coincide.
        for (const auto& pzOrigEqualRep : st_EqualReps(pzRep)) {
            AX_CHECK(!pzOrigEqualRep.IsNull());
            st_LoadIfUnloaded(pzOrigEqualRep);
            const KxmSmartPtr<KxmCompRep> pzClone = pzOrigEqualRep->CreateClone(pzNewComp, nullptr, nullptr);
            AX_CHECK(! pzClone.IsNull());
            // Ties the clone to the new representation, so that the new part has the same set of
            // equal representations as the source.
            pzNewRep->AddEqualCompRep(pzClone);
            st_FinishClone(zWalk, pzClone, pzOrigEqualRep, dTol, mChild, bVisible, zRecord);
        }
        if (bLoadedHere)
            st_UnloadUsedRepWithEqualRepToTemporaryFile(pzNewRep, pzRep);

        // The source part goes only after everything was cloned from it:
        // removing it first would delete the equal representations still
        // to be copied.
        if (zWalk.iEffectiveMode == ST_FLAT_KEEP_STRUCTURE) {
            const KxmSmartPtr<KxmOccTree> pzOwnerTree = pzOwner->GetFirstOccTree();
            // The source may go only when no occurrence is derived from its tree any more; another
            // instance that still shows it keeps it alive.
            if (!pzOwnerTree.IsNull() && pzOwnerTree->GetRootOccurrence()->IsDerivedOccurrenceListEmpty())
                vuq::st_NeedLessAssemblyElementRemover(pzOwnerTree, pzOwnerTree).RemoveAllNeedLessAssmElem();
        }
    });
}

// Declared ahead because the two walk functions call each other.
int st_MakeAssemblyFlat(const FlatWalk& zWalk, InheritedColor zRecord, const KxmSmartPtr<KxmOccTree>& pzAssm,
                        const double* adInheritedTrans, int bVisible);

// Handles one instance: works out the matrix, visibility and colour for what lies below it, then
// goes on into a sub-assembly or deals with a part. The inherited values are not changed for the
// caller, so each sibling starts from the same ones. Returns 0, or 99 after a failure at any depth
// below.
int st_MakeAsmInstFlat(const FlatWalk& zWalk, InheritedColor zRecord, const KxmSmartPtr<KxmOccInst>& pzOccInst,
                       const double* adInheritedTrans, int bVisible)
{
    return KXU_GUARD_RC("st_MakeAsmInstFlat", 99, [&] {
        AX_CHECK(!pzOccInst.IsNull());
        AX_CHECK(adInheritedTrans != 0);
        Matrix44 mChild;
        double adXform[16];
        // The instance's own matrix acts first and the inherited one second. With an inherited
        // shift of 10 in x and an own shift of 2 the child gets 12. Without "$Xform" the inherited
        // matrix passes on unchanged.
        if (pzOccInst->GetTransformationProperty(ST_XFORM, adXform))
            mChild = st_Product(adInheritedTrans, adXform);
        else
            std::copy(adInheritedTrans, adInheritedTrans + 16, mChild.begin());

        // The flag is read from the original instance, and a missing one counts as visible.
        int32_t iDisplay = 1;
        const KxmSmartPtr<KxmOccInst> pzOriginal = pzOccInst->GetOriginalOccInst();
        if (!pzOriginal.IsNull() && !pzOriginal->GetIntegerProperty(ST_DISPLAY, &iDisplay))
            iDisplay = 1;
        // Hidden is inherited: one hidden instance on the way down hides all below it, whatever
        // the deeper flags say.
        const int bChildVisible = (iDisplay != 0 && bVisible != 0) ? 1 : 0;

        if (zWalk.bColorOption != 0) {
            AX_MATERIAL_COLOR zInstColor{};
            mox::KxmMaterialColor* pzColor = nullptr;
            if (pzOccInst->GetMaterialColorProperty(ST_COLOR, &pzColor) && pzColor != nullptr)
                zInstColor = pzColor->GetValue();
            else
                zInstColor = st_DefaultColor();
            // With bIsSet the first non-default colour from the top stays, otherwise each deeper
            // non-default colour replaces it. With red on the outer instance and blue on the inner
            // one the part becomes red in the first case and blue in the second. An uncoloured
            // instance changes nothing in either case.
            if (zRecord.bIsSet != 0) {
                if (st_IsDefaultColor(zRecord.zColor, "st_MakeAsmInstFlat"))
                    zRecord.zColor = zInstColor;
            } else if (!st_IsDefaultColor(zInstColor, "st_MakeAsmInstFlat")) {
                zRecord.zColor = zInstColor;
            }
        }
        // In mode 8 the instance stays in the model while its matrix moves into the geometry, so a
        // matrix left here would be applied twice. It has already been worked into mChild at this
        // point.
        if (zWalk.iEffectiveMode == ST_FLAT_KEEP_STRUCTURE)
            pzOccInst->RemoveProperty(mox::KxmPropertyKey(ST_XFORM));

        const KxmSmartPtr<KxmOccurrence> pzChildOcc = pzOccInst->GetChildOccurrence();
        AX_CHECK(! pzChildOcc.IsNull());
        const KxmSmartPtr<KxmComponent> pzComp = pzChildOcc->GetOriginalComponent();
        AX_CHECK(! pzComp.IsNull());
        // A general component is walked like an assembly. The walk goes into the tree that owns
        // the original occurrence, because that is where the children are listed. Any type other
        // than these three stops the run.
        switch (pzComp->GetType()) {
        case KEL_COMPONENT_TYPE_GENERAL:
        case KEL_COMPONENT_TYPE_ASSEMBLY:
            if (st_MakeAssemblyFlat(zWalk, zRecord, pzChildOcc->GetOriginalOccurrence()->GetOwnerOccTree(), mChild.data(),
                                    bChildVisible) != 0)
                AX_RAISE("st_MakeAssemblyFlat");
            break;
        case KEL_COMPONENT_TYPE_PART:
            // Mode 5 leaves the part itself untouched, so the gathered colour and visibility are
            // not handed on there.
            if (zWalk.iEffectiveMode == ST_FLAT_ONE_ASSEMBLY)
                st_AttachPartUnderTopAssmByInheritedInformation(pzOccInst, zWalk.pzTopAssembly, mChild.data());
            else
                st_CreatePartUnderModelByInheritedInformation(zWalk, pzOccInst, zRecord, mChild, bChildVisible);
            break;
        default: AX_RAISE("Illegal component type");
        }
        return 0;
    });
}

// Passes the same inherited values to each child instance of the root and stops at the first
// failure. The tree's own component adds nothing; matrices, flags and colours come from instances
// alone.
int st_MakeAssemblyFlat(const FlatWalk& zWalk, InheritedColor zRecord, const KxmSmartPtr<KxmOccTree>& pzAssm,
                        const double* adInheritedTrans, int bVisible)
{
    return KXU_GUARD_RC("st_MakeAssemblyFlat", 99, [&] {
        AX_CHECK(!pzAssm.IsNull());
        AX_CHECK(adInheritedTrans != 0);
        std::vector<KxmSmartPtr<KxmOccInst>> vzInst;
        // The children are copied out first, since the work below can re-hang occurrences and
        // remove emptied elements while the loop is running.
        for (const auto& pzInst : pzAssm->GetRootOccurrence()->GetChildOccInstList())
            vzInst.push_back(pzInst);
        for (const auto& pzInst : vzInst)
            if (st_MakeAsmInstFlat(zWalk, zRecord, pzInst, adInheritedTrans, bVisible) != 0)
                AX_RAISE("st_MakeAsmInstFlat");
        return 0;
    });
}

// Starts from the default colour, which both inheritance rules treat as no colour yet, so the
// first coloured instance is taken in either case.
InheritedColor st_NewRecord(int bOverwrite, int bIsSet)
{
    return InheritedColor{bOverwrite, bIsSet, st_DefaultColor()};
}

} // namespace

// Flattens one assembly component into a single part with the assembly's name. A part is returned
// from at once with 0, and *ppzResult is then not written; any type other than part or assembly
// fails. The parts are first collected under a temporary assembly and then combined.
int q3_MakeComponentFlat(KxmComponent* pzComponent, int bDisplayOption, int bColorOption, int bOverwrite, int bIsSet,
                         KxmSmartPtr<KxmComponent>* ppzResult)
{
    return KXU_GUARD_RC("q3_MakeComponentFlat", 99, [&] {
        AX_CHECK(pzComponent != 0);
        if (pzComponent->GetType() == KEL_COMPONENT_TYPE_PART)
            return 0;
        AX_CHECK(pzComponent->GetType() == KEL_COMPONENT_TYPE_ASSEMBLY);
        // Holds the component during the clean-up below, which may delete it from the model, so
        // that the question whether it was deleted can still be asked.
        const KxmSmartPtr<KxmComponent> pzTargetComponent(pzComponent);
        if (ax_CnvOccTreeToV2AssemblyAll() != 0)
            AX_RAISE("ax_CnvOccTreeToV2AssemblyAll");
        if (q3_CleanQox2AssemblyStructure() != 0)
            AX_RAISE("q3_CleanQox2AssemblyStructure");
        if (pzTargetComponent->IsDeletedObject())
            AX_RAISE("!pzTargetComponent.IsNull()");
        const mox::KxmModelSessionPtr pzSession = st_CurrentSession();
        // Mode 1 together with a top assembly: parts are cloned with their geometry moved, but
        // gathered under this assembly instead of at the top of the model, where they would mix
        // with unrelated parts.
        FlatWalk zWalk{ST_FLAT_PARTS_AT_TOP, bDisplayOption, bColorOption,
                       st_CreateAssemblyComponent(pzSession->GetModel())};
        const KxmSmartPtr<KxmOccTree> pzTree = pzTargetComponent->GetFirstOccTree();
        AX_CHECK(! pzTree.IsNull());
        const Matrix44 mIdentity = st_Identity();
        if (st_MakeAssemblyFlat(zWalk, st_NewRecord(bOverwrite, bIsSet), pzTree, mIdentity.data(), 1) != 0)
            AX_RAISE("st_MakeAssemblyFlat");
        std::string strName;
        // Read before the combiner runs, which is given both the collecting tree and the old one.
        pzTargetComponent->GetTextProperty(ST_NAME, &strName);
        KxmSmartPtr<KxmComponent> pzResult;
        vuq::st_CompRepCombiner().CombineCompRepIntoOne(&pzResult, strName, zWalk.pzTopAssembly, pzTree);
        if (ppzResult != nullptr)
            *ppzResult = pzResult;
        return 0;
    });
}

// Flattens the whole model. Refused modes raise inside the guard and so return 99 before the model
// is touched. For the others the order is: unshare, collect the top trees, walk them, remove
// needless assemblies, combine. A failure on the way leaves the changes made so far.
int q3_MakeAllAssemblyFlat3(int iMode, int bDisplayOption, int bColorOption, int bOverwrite, int bIsSet)
{
    return KXU_GUARD_RC("q3_MakeAllAssemblyFlat3", 99, [&] {
        if (iMode == ST_FLAT_OBSOLETE_2 || iMode == ST_FLAT_OBSOLETE_3)
            AX_RAISE("Obsolete: No longer supported");
        if (iMode == ST_FLAT_PER_TOP || iMode == ST_FLAT_PER_ASSEMBLY)
            AX_RAISE("Not supported yet");
        if (iMode < ST_FLAT_PARTS_AT_TOP || iMode > ST_FLAT_PER_ASSEMBLY)
            AX_RAISE("Not assumed");
        const int iEffective = (iMode == ST_FLAT_ONE_PART || iMode == ST_FLAT_ONE_PART_NAMED) ? ST_FLAT_PARTS_AT_TOP : iMode;
        const mox::KxmModelSessionPtr pzSession = st_CurrentSession();
        // The walk changes instances and replaces parts, so a component shown in several places
        // must first become separate ones. Mode 5 only adds instances of existing parts and can
        // leave them shared.
        if (iEffective != ST_FLAT_ONE_ASSEMBLY && q3_UnshareComponentInModel(pzSession.Get(), 1) != 0)
            AX_RAISE("q3_UnshareComponentInModel");
        const mox::KxmModelPtr pzModel = pzSession->GetModel();
        std::vector<KxmSmartPtr<KxmOccTree>> vzTop;
        // Collected before the new assembly of mode 5 is attached, so the walk does not run into
        // the tree it is filling.
        pzModel->CollectTopComponentOccTree(&vzTop);
        // With exactly one top component its name can go to the combined part. With none or
        // several, mode 6 runs on like mode 4.
        if (iMode == ST_FLAT_ONE_PART_NAMED && vzTop.size() == 1) {
            if (q3_MakeComponentFlat(vzTop[0]->GetOwnerComponent().Get(), bDisplayOption, bColorOption, bOverwrite,
                                     bIsSet, nullptr) != 0)
                AX_RAISE("q3_MakeComponentFlat");
            return 0;
        }
        FlatWalk zWalk{iEffective, bDisplayOption, bColorOption, nullptr};
        if (iEffective == ST_FLAT_ONE_ASSEMBLY) {
            zWalk.pzTopAssembly = st_CreateAssemblyComponent(pzModel);
            zWalk.pzTopAssembly->GetOwnerComponent()->SetTextProperty(ST_NAME, "Assembly-1");
        }
        const InheritedColor zRecord = st_NewRecord(bOverwrite, bIsSet);
        const Matrix44 mIdentity = st_Identity();
        for (const auto& pzTree : vzTop)
            if (st_MakeAssemblyFlat(zWalk, zRecord, pzTree, mIdentity.data(), 1) != 0)
                AX_RAISE("st_MakeAssemblyFlat");
        // The old assemblies have lost their purpose after the walk, except in mode 8, whose
        // result is the kept structure. The assembly made for mode 5 is passed along; in the other
        // modes this pointer is null.
        if (iMode != ST_FLAT_KEEP_STRUCTURE)
            vuq::st_NeedLessAssemblyElementRemover(zWalk.pzTopAssembly).RemoveAllNeedLessAssmElem();
        if (iMode == ST_FLAT_ONE_PART || iMode == ST_FLAT_ONE_PART_NAMED)
            vuq::st_CompRepCombiner().CombineCompRepIntoOne(nullptr, "", nullptr, nullptr);
        return 0;
    });
}

// Existing element colours are kept, and of several coloured instances the deepest one wins.
int q3_MakeAllAssemblyFlat2(int iMode, int bDisplayOption, int bColorOption)
{
    return q3_MakeAllAssemblyFlat3(iMode, bDisplayOption, bColorOption, 0, 0);
}

int q3_MakeAllAssemblyFlat(int iMode)
{
    // Bit 1 asks for instance colours and bit 2 for display flags on the elements; a value of 3
    // turns on both, 0 neither.
    const int iOptions = ax_GetSwitch(AX_SW_INSTANCE_ATTR_TO_ELEM, nullptr);
    return q3_MakeAllAssemblyFlat2(iMode, (iOptions & 2) != 0, (iOptions & 1) != 0);
}
