// The whole-body fillet recognition: every face is checked, the fillet
// faces validated and chained, the corners recognised, and in selection
// mode everything outside the user's selection taken back again. What it
// finds stays on the body as feature attributes and marks; the pass keeps
// nothing of its own between calls.
//
// The environment names its settings after their first readers; here the
// recognition reads FilletRecheck as the connection check, FilletCornerRecheck
// as the switch that skips the final corner pass, FilletCheckMode as the
// consistency mode (0..3), FilletConsistencyMode as its width mode,
// FilletConsistencyTolerance as its wall width, FilletLargeAngle as the large
// arc angle, FilletCheckOption as the switch that breaks selected fillet
// faces, and FilletFaceCheckRatio as the face aspect limit.
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckAllFillet.h"

#include "vuq_simplify/fillet_recognition/fillets/sp_BreakFilletFacesWithMultiAdjacentFacesInBody.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_ChangeColor.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFaceConnectingFilletRoughlyInBody.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFaceConnectingFilletRoughlyInBody2.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletCornerInBody.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletCornerInBodyFinal.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletFaceInBody.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletInBody.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckNonTargetFilletFace.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_PresumeFaceToBeFillet3.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_RemoveFilletFaceAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_ValidateFilletFaceInBody.h"
#include "vuq_simplify/fillet_recognition/fillets/st_AutoFilletFaceRatioLimit.h"
#include "vuq_simplify/fillet_recognition/fillets/st_KeepConsistencyOfFillets.h"
#include "vuq_simplify/framework/sp_FailedElement.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/preprocessing/ax_stdsrfInBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_element/heal_helper/ax_HandleFilletInfo.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_file/entry_point/ax_StoreErrorInfo.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/KliListType.h"
#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoConnectedFaces.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceSurfaceMinMaxBox.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "nurbs/vm/vm_obb.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <vector>

namespace {

const char ST_SOURCE_NAME[] = "sp_CheckAllFillet";

// The face aspect limit of the corner recheck at fillet ends: a circular
// side more than 20 times as long as the other boundary is no fillet.
const double ST_RECHECK_ASPECT_LIMIT = 0.05;
// Selection mode: the limit on radii is the largest selected one, from
// 1.0 up, with this margin.
const double ST_SELECTED_RADIUS_MARGIN = 1.2;
// Converts the angles that ax_CheckAngleBetweenSurfaces2 gives back, because
// st_IsG1DiscontinuousSide compares them with dAngleTol in degrees.
const double ST_RAD_TO_DEG = 57.29577951308232;

// The settings under the names the recognition reads them by.
int st_CheckConnection() { return sp_GetFilletRecheck(); }
int st_SkipFinalCornerCheck() { return sp_GetFilletCornerRecheck(); }
int st_ConsistencyMode() { return sp_GetFilletCheckMode(); }
int st_ConsistencyWidthMode() { return sp_GetFilletConsistencyMode(); }
double st_ConsistencyWidth() { return sp_GetFilletConsistencyTolerance(); }
// In radians: sp_KeepConsistencyOfFilletOn2SidesAllInBody passes half of this straight to
// std::cos.
double st_LargeArcAngle() { return sp_GetFilletLargeAngle(); }
int st_BreakSelectedFilletFaces() { return sp_GetFilletCheckOption(); }

// An ax_calloc array of handles, freed on every way out.
struct st_Handles {
    // For the side arrays of a fillet face this has to be set by hand after the call, because the
    // call reports parts and each part takes two entries. Live() trusts it as the bound of apz.
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    st_Handles() = default;
    // Copying is ruled out because two holders of the same array would free it twice.
    st_Handles(const st_Handles&) = delete;
    st_Handles& operator=(const st_Handles&) = delete;
    ~st_Handles() { Free(); }
    // Resets the holder to empty, so it can be filled again and the destructor does not release
    // the old array a second time. The selection list in sp_CheckAllFilletInBody3 depends on this
    // when it is fetched anew. Only the array goes; the elements it points to stay in the body.
    void Free()
    {
        void* pv = apz;
        ax_free(&pv);
        apz = nullptr;
        n = 0;
    }
    // Returns a copy without the null entries. Callers can delete attributes while looping over
    // it, and the copy stays valid after the array itself has been freed, as st_Faces and st_Attrs
    // require.
    std::vector<AX_ELEMENT*> Live() const
    {
        std::vector<AX_ELEMENT*> v;
        for (int i = 0; apz != nullptr && i < n; ++i)
            if (apz[i] != nullptr)
                v.push_back(apz[i]);
        return v;
    }
};

void st_Show(const char* acText) { ax_ShowMessageString(0, 1, acText); }

// A step whose failure ends the driver.
void st_Step(const char* acStep, int iRc)
{
    // The code in iRc is not passed on: the raise carries the name of the step, and the public
    // functions hand 99 to their guard as the result for a failure.
    if (iRc != 0)
        AX_RAISE(acStep);
}

// A step whose failure is logged and passed over.
void st_Logged(const char* acStep, int iRc)
{
    if (iRc != 0)
        ax_ErrorClear(acStep, iRc, ST_SOURCE_NAME, __FILE__, __LINE__);
}

// The faces come as a snapshot taken at the time of the call, so a list fetched before faces are
// split has to be fetched again afterwards.
std::vector<AX_ELEMENT*> st_Faces(AX_ELEMENT* pzBody)
{
    st_Handles z;
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &z.n, &z.apz) != 0)
        AX_RAISE("ax_GetAllElement");
    return z.Live();
}

std::vector<AX_ELEMENT*> st_Attrs(AX_ELEMENT* pzBody, int iType)
{
    st_Handles z;
    if (ax_GetAllAttributeTypeOwner(pzBody, iType, &z.n, &z.apz) != 0)
        AX_RAISE("ax_GetAllAttributeTypeOwner");
    return z.Live();
}

// May return null when the attribute names no face; the caller that drops non-target faces tests
// for that before using it.
AX_ELEMENT* st_FaceOf(AX_ELEMENT* pzFilletFaceAttr)
{
    AX_ELEMENT* pzFace = nullptr;
    if (sp_GetInfoFilletFaceAttr2(pzFilletFaceAttr, &pzFace, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
        AX_RAISE("sp_GetInfoFilletFaceAttr2");
    return pzFace;
}

// Null is a regular answer here and means that the face carries no fillet face attribute. The
// selection code uses that as its test for an unrecognised face; a failed lookup raises instead.
AX_ELEMENT* st_FilletFaceAttrOf(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzAttr = nullptr;
    if (sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr) != 0)
        AX_RAISE("sp_GetRelatedFilletFaceAttr");
    return pzAttr;
}

AX_ELEMENT* st_CornerAttrOf(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzAttr = nullptr;
    if (sp_GetRelatedFilletCornerAttr(pzFace, &pzAttr) != 0)
        AX_RAISE("sp_GetRelatedFilletCornerAttr");
    return pzAttr;
}

bool st_IsNonTarget(AX_ELEMENT* pzElement)
{
    int bNonTarget = 0;
    if (sp_IsNonTargetElement(pzElement, &bNonTarget, nullptr) != 0)
        AX_RAISE("sp_IsNonTargetElement");
    return bNonTarget != 0;
}

// --- keep-consistency pass -------------------------------------------------

struct st_BoxedFace {
    // A face kept with its oriented box, so that the box is computed once although the face is
    // compared with many partners. zBox holds a usable value only while bHasBox is true.
    AX_ELEMENT* pzFace;
    VM_OBB zBox;
    bool bHasBox;
};

st_BoxedFace st_Boxed(const double adTol[3], AX_ELEMENT* pzFace)
{
    st_BoxedFace z{pzFace, {}, false};
    // A failed box is logged and does not drop the face. Without a box the pair loop skips the
    // overlap test, so the face is compared with every partner, which costs time but loses no
    // pair.
    z.bHasBox = ax_CalculateFaceSurfaceOrientedBoundingBox(adTol, pzFace, &z.zBox) == 0;
    if (!z.bHasBox)
        st_Logged("ax_CalculateFaceSurfaceOrientedBoundingBox", 1);
    return z;
}

} // namespace

// Collects the recognised fillet faces and the non-target faces that could be their counterparts
// on the other side of a wall, sorts both by the sign of their last attribute value k, and passes
// pairs of opposite sign to st_KeepConsistencyOfFillets. The radius limit is settled while the
// fillet faces are collected, so that loop has to finish before the faces of the body are tested
// against the limit.
int sp_KeepConsistencyOfFilletOn2SidesAllInBody(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol)
{
    return KXU_GUARD_RC("sp_KeepConsistencyOfFilletOn2SidesAllInBody", 99, [&] {
        double adTol[3] = {0, 0, 0};
        st_Step("ax_GetTol", ax_GetTol(adTol));
        const double dWidth = st_ConsistencyWidth();
        const int eWidthMode = st_ConsistencyWidthMode();
        // In width mode 1 the wall width is the measure for pairing, so a width below the
        // tolerance leaves nothing to do and the pass ends with success.
        if (eWidthMode == 1 && dWidth < adTol[1])
            return 0;
        if (eWidthMode == 0) {
            // Width mode 0 enlarges the radius limit by the cosine of half the large arc angle.
            // With an angle of 2.0944 (120 degrees) h is 0.5, and a limit of 5 becomes 10. As the
            // angle nears 180 degrees h goes to zero, and beyond that it turns negative; the early
            // return keeps the division away from both.
            const double h = std::cos(st_LargeArcAngle() * 0.5);
            if (h < adTol[1])
                return 0;
            dMaxRadius /= h;
        }
        // vF1 and vF2 hold fillet faces, vN1 and vN2 non-target faces. vF1 is matched with vN1 and
        // vF2 with vN2, which brings together faces whose k has opposite signs. Width mode 0 fills
        // vF1 alone, so there the second pairing does nothing; in a mode other than 0 or 1 both
        // fillet lists stay empty.
        std::vector<st_BoxedFace> vF1, vF2, vN1, vN2;
        if (eWidthMode == 0 || eWidthMode == 1) {
            st_Handles zAttr;
            st_Step("sp_GetAllFilletFaceAttrInBody", sp_GetAllFilletFaceAttrInBody(pzBody, &zAttr.n, &zAttr.apz));
            for (AX_ELEMENT* pzAttr : zAttr.Live()) {
                AX_ELEMENT* pzFace = nullptr;
                double r = 0.0;
                int k = 0;
                st_Step("sp_GetInfoFilletFaceAttr2",
                        sp_GetInfoFilletFaceAttr2(pzAttr, &pzFace, nullptr, nullptr, &r, nullptr, nullptr, nullptr,
                                                  nullptr, nullptr, nullptr, nullptr, nullptr, &k));
                // Width mode 0 takes the faces with negative k and leaves the limit as it was
                // scaled above. Width mode 1 takes all of them and widens the limit as it goes: by
                // r for a positive k, by r plus the wall width for a negative one. A face with r =
                // 4 and a width of 2 thus offers 6. With k = 0 the face joins vF1 and the limit is
                // untouched.
                if (eWidthMode == 0) {
                    if (k < 0)
                        vF1.push_back(st_Boxed(adTol, pzFace));
                } else if (k > 0) {
                    vF2.push_back(st_Boxed(adTol, pzFace));
                    dMaxRadius = st_WidenMaxRadius(dMaxRadius, r);
                } else {
                    vF1.push_back(st_Boxed(adTol, pzFace));
                    if (k < 0)
                        dMaxRadius = st_WidenMaxRadius(dMaxRadius, r + dWidth);
                }
            }
        }
        // Consistency mode 1 hands this flag to the non-target check as 1; the other modes that
        // reach this pass hand it 0.
        const int bNoG1Test = st_ConsistencyMode() == 1 ? 1 : 0;
        for (AX_ELEMENT* pzFace : st_Faces(pzBody)) {
            if (ax_stfcpu(pzFace) != 0) {
                st_Logged("ax_stfcpu", 1);
                continue;
            }
            int bIsNonTarget = 0;
            st_Step("sp_CheckNonTargetFilletFace",
                    sp_CheckNonTargetFilletFace(pzFace, dTol, dMaxRadius, dAngleTol, 2.0, -1, 1, 0, bNoG1Test,
                                                &bIsNonTarget));
            AX_ELEMENT* pzAttr = nullptr;
            // Both the flag and the attribute are needed, because the sign that decides between
            // vN1 and vN2 is read from the attribute. A failed lookup here counts as no attribute
            // and the face is passed over.
            if (bIsNonTarget == 0 || sp_GetRelatedNonTargetFilletFaceAttr(pzFace, &pzAttr) != 0 || pzAttr == nullptr)
                continue;
            int k = 0;
            st_Step("sp_GetInfoNonTargetFilletFaceAttr",
                    sp_GetInfoNonTargetFilletFaceAttr(pzAttr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &k));
            (k > 0 ? vN1 : vN2).push_back(st_Boxed(adTol, pzFace));
        }
        const auto Pairs = [&](const std::vector<st_BoxedFace>& vF, const std::vector<st_BoxedFace>& vN) {
            for (const st_BoxedFace& f : vF) {
                for (const st_BoxedFace& n : vN) {
                    // A pair is skipped when both boxes exist, the test succeeds and it reports no
                    // overlap. bOverlap starts at 1 and a failed test is ignored, so in doubt the
                    // pair still gets the full comparison.
                    if (f.bHasBox && n.bHasBox) {
                        int bOverlap = 1;
                        if (vmOBBsInt(dWidth, &f.zBox, &n.zBox, &bOverlap) == 0 && bOverlap == 0)
                            continue;
                    }
                    st_Logged("st_KeepConsistencyOfFillets",
                              st_KeepConsistencyOfFillets(dAngleTol, eWidthMode, dWidth, n.pzFace, f.pzFace));
                }
            }
        };
        // The partners have opposite signs of k: vF1 comes from k below zero (or zero in width
        // mode 1) and meets k above zero, while vF2 comes from k above zero and meets the rest. A
        // pair that fails is logged and the remaining pairs go on.
        Pairs(vF1, vN1);
        Pairs(vF2, vN2);
        return 0;
    });
}

namespace {

// --- selection mode ---------------------------------------------------------

// Whether the fillet face touches the selection along a side and at an end.
void st_CheckFilletAttachmentTypeToSelectedFaces(AX_ELEMENT* pzAttr, int* peCircularUV, bool* pbSideAttach,
                                                 bool* pbEndAttach, const std::set<AX_ELEMENT*>* pspzFaceSelected)
{
    if (peCircularUV == nullptr)
        AX_RAISE("peCircularUV != 0");
    if (pbSideAttach == nullptr)
        AX_RAISE("pbSideAttach != 0");
    if (pbEndAttach == nullptr)
        AX_RAISE("pbEndAttach != 0");
    if (pspzFaceSelected == nullptr)
        AX_RAISE("pspzFaceSelected != 0");
    // The attribute describes a side as parts, and a part as two coedges, its first and its last.
    // Three parts therefore mean six entries, at indices 0 to 5, hence the doubling of the counts
    // below. Both sides need at least one part, otherwise indices 0 and 2 * part - 1 would lie
    // outside the array.
    int anPart[2] = {0, 0};
    st_Handles azSide[2];
    AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
    if (sp_GetInfoFilletFaceAttr2(pzAttr, nullptr, peCircularUV, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  &anPart[0], &azSide[0].apz, &anPart[1], &azSide[1].apz, apzEnd, nullptr) != 0)
        AX_RAISE("sp_GetInfoFilletFaceAttr2");
    azSide[0].n = 2 * anPart[0];
    azSide[1].n = 2 * anPart[1];
    if (anPart[0] < 1 || anPart[1] < 1 || azSide[0].apz == nullptr || azSide[1].apz == nullptr)
        AX_RAISE("invalid range");
    *pbSideAttach = false;
    *pbEndAttach = false;
    for (int s = 0; s < 2; ++s) {
        // Tests the first coedge of the first part and the last coedge of the last part. The face
        // across is found through the next coedge on the same edge; an edge without a second
        // coedge gives the coedge itself or null and counts as unattached.
        for (AX_ELEMENT* pzUvc : {azSide[s].apz[0], azSide[s].apz[2 * anPart[s] - 1]}) {
            AX_ELEMENT* pzMate = nullptr;
            AX_ELEMENT* pzFace = nullptr;
            if (pzUvc != nullptr && ax_GetUvcNextInEdge(pzUvc, &pzMate) == 0 && pzMate != nullptr &&
                pzMate != pzUvc && ax_GetUvcFace(pzMate, &pzFace) == 0 && pspzFaceSelected->count(pzFace) != 0)
                *pbSideAttach = true;
        }
    }
    // An end may have no edge, hence the null test. The fillet face itself is among the faces of
    // the edge, but it cannot count as a hit, because st_RemoveUnnecessaryFillet has already left
    // when that face is selected.
    for (AX_ELEMENT* pzEdge : apzEnd) {
        if (pzEdge == nullptr)
            continue;
        st_Handles zFace;
        if (ax_GetEdgeAllFace(pzEdge, &zFace.n, &zFace.apz) != 0)
            AX_RAISE("ax_GetEdgeAllFace");
        for (AX_ELEMENT* pzFace : zFace.Live())
            if (pspzFaceSelected->count(pzFace) != 0)
                *pbEndAttach = true;
    }
}

// Takes the recognition back from a face outside the selection and records where the face may no
// longer be extended. What is recorded depends on how it touched the selection: a former corner,
// or a fillet touching it both along a side and at an end, gets the call without flags; otherwise
// the flags follow the circular direction.
void st_RemoveUnnecessaryFillet(AX_ELEMENT* pzFace, double dAngleTol, const std::set<AX_ELEMENT*>& spzSelected)
{
    if (spzSelected.count(pzFace) != 0)
        return;
    bool bCornerDeleted = false;
    AX_ELEMENT* pzCorner = st_CornerAttrOf(pzFace);
    if (pzCorner != nullptr) {
        st_Step("ax_delatr", ax_delatr(&pzCorner));
        st_Step("sp_SetFaceProhibited2BeExtended", sp_SetFaceProhibited2BeExtended(pzFace, nullptr));
        bCornerDeleted = true;
    }
    // Looked up even after the corner was removed, since a face can carry both attributes and both
    // have to go.
    AX_ELEMENT* pzAttr = st_FilletFaceAttrOf(pzFace);
    if (pzAttr == nullptr)
        return;
    int eCircularUV = -1;
    bool bSide = false, bEnd = false;
    // Has to run before the attribute is removed below, because the sides, the ends and the
    // circular direction are all read from it.
    st_CheckFilletAttachmentTypeToSelectedFaces(pzAttr, &eCircularUV, &bSide, &bEnd, &spzSelected);
    if (bSide && bEnd && !bCornerDeleted) {
        st_Step("sp_SetFaceProhibited2BeExtended", sp_SetFaceProhibited2BeExtended(pzFace, nullptr));
    } else if (!bCornerDeleted) {
        // The four flags come in two pairs, one for each circular direction: direction 0 gives 1,
        // 1, 0, 0 and direction 1 gives 0, 0, 1, 1. Any other value, such as the initial -1, gives
        // four zeros.
        const int aiFlag[4] = {eCircularUV == 0, eCircularUV == 0, eCircularUV == 1, eCircularUV == 1};
        st_Step("sp_SetFaceProhibited2BeExtended", sp_SetFaceProhibited2BeExtended(pzFace, aiFlag));
    }
    st_Logged("sp_RemoveFilletFaceAttr", sp_RemoveFilletFaceAttr(dAngleTol, &pzAttr));
}

void st_RemoveUnnecessaryFilletInBody(AX_ELEMENT* pzBody, double dAngleTol,
                                      const std::vector<AX_ELEMENT*>& vpzSelected)
{
    const std::set<AX_ELEMENT*> spzSelected(vpzSelected.begin(), vpzSelected.end());
    for (AX_ELEMENT* pzFace : st_Faces(pzBody))
        st_RemoveUnnecessaryFillet(pzFace, dAngleTol, spzSelected);
}

// Removes the attributes of type SP_ATTR_TYPE_FILLET and leaves the fillet face and corner
// attributes alone. The driver calls this between passes so that sp_CheckFilletInBody can chain
// the remaining fillet faces afresh.
void st_RemoveAllFilletInBody(AX_ELEMENT* pzBody)
{
    for (AX_ELEMENT* pzAttr : st_Attrs(pzBody, SP_ATTR_TYPE_FILLET))
        st_Logged("ax_delatr", ax_delatr(&pzAttr));
}

// Clears the corners together with the fillet face attribute that the same face may carry, so the
// corner recheck starts without either. The face has to be read from the corner attribute before
// that attribute is deleted.
void st_RemoveAllFilletCornerInBody(AX_ELEMENT* pzBody, double dAngleTol)
{
    st_Handles z;
    st_Step("sp_GetAllFilletCornerAttrInBody", sp_GetAllFilletCornerAttrInBody(pzBody, &z.n, &z.apz));
    for (AX_ELEMENT* pzCorner : z.Live()) {
        AX_ELEMENT* pzFace = nullptr;
        st_Step("sp_GetInfoFilletCornerAttr", sp_GetInfoFilletCornerAttr(pzCorner, &pzFace));
        st_Logged("ax_delatr", ax_delatr(&pzCorner));
        AX_ELEMENT* pzAttr = pzFace != nullptr ? st_FilletFaceAttrOf(pzFace) : nullptr;
        if (pzAttr != nullptr)
            st_Step("sp_RemoveFilletFaceAttr", sp_RemoveFilletFaceAttr(dAngleTol, &pzAttr));
    }
}

// Throws the corners away and recognises them again from the fillet faces that survived the
// selection. The chains built on the second step serve the two checks that follow and are deleted
// at the end, so the caller has to run sp_CheckFilletInBody once more to have chains on the body.
void st_RecheckFilletCornerAtFilletEnd(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol,
                                       int bFlag)
{
    st_RemoveAllFilletCornerInBody(pzBody, dAngleTol);
    st_Step("sp_CheckFilletInBody", sp_CheckFilletInBody(pzBody, dAngleTol));
    st_Step("sp_CheckFaceConnectingFilletRoughlyInBody2",
            sp_CheckFaceConnectingFilletRoughlyInBody2(pzBody, dTol, dMaxRadius, dAngleTol, bFlag));
    st_Step("sp_CheckFilletCornerInBody", sp_CheckFilletCornerInBody(pzBody, dTol, dMaxRadius, dAngleTol, 0));
    st_RemoveAllFilletInBody(pzBody);
}

// Looks across the edges of the face's first loop for a neighbour with a corner attribute.
// Degenerate coedges are skipped, as they have no real edge to look across, and so are edges
// without a second coedge. A face without a loop gives false.
bool st_IsFaceNeighborOfFilletCorner(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
        return false;
    st_Handles zUvc;
    if (ax_GetAllUvcInLoop(pzLoop, &zUvc.n, &zUvc.apz) != 0)
        AX_RAISE("ax_GetAllUvcInLoop");
    for (AX_ELEMENT* pzUvc : zUvc.Live()) {
        int iDegen = 0;
        if (ax_GetUvcCurveDegenFlag(pzUvc, &iDegen) == 0 && iDegen != 0)
            continue;
        AX_ELEMENT* pzMate = nullptr;
        AX_ELEMENT* pzOther = nullptr;
        if (ax_GetUvcNextInEdge(pzUvc, &pzMate) == 0 && pzMate != nullptr && pzMate != pzUvc &&
            ax_GetUvcFace(pzMate, &pzOther) == 0 && pzOther != nullptr && st_CornerAttrOf(pzOther) != nullptr)
            return true;
    }
    return false;
}

bool st_PresumeFillet(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol)
{
    int bIsFillet = 0;
    st_Step("sp_PresumeFaceToBeFillet3", sp_PresumeFaceToBeFillet3(pzFace, dTol, dMaxRadius, dAngleTol, -1, 1, 0, 0,
                                                                   -1.0, &bIsFillet, nullptr, nullptr, nullptr,
                                                                   nullptr));
    // The answer is taken from the attribute and not from bIsFillet, because the callers go on to
    // read the attribute. A face that already carried one before the call therefore counts as
    // well.
    return st_FilletFaceAttrOf(pzFace) != nullptr;
}

// Leaves an error record and a failure mark on a selected face that turned out to be neither
// fillet nor corner. If no identification can be had for the face, neither is written.
void st_RecordIgnoredFace(AX_ELEMENT* pzBody, AX_ELEMENT* pzFace)
{
    char acId[256];
    std::memset(acId, 0, sizeof acId);
    if (ax_GetIdentification(pzFace, acId) != 0)
        return;
    AX_ELEMENT* const apzRelated[1] = {pzFace};
    st_Logged("ax_StoreErrorInfo2", ax_StoreErrorInfo2(pzBody, 0, 26, 1, apzRelated, "IgnoredFilletFace",
                                                       "Ignored face in selected fillet faces", 0, nullptr, nullptr,
                                                       acId, nullptr, 6, nullptr));
    st_Logged("sp_MarkFailedElement", sp_MarkFailedElement(pzFace));
}

// Gives the selected faces that are still unrecognised a last chance, one connected group at a
// time. A group next to a known corner becomes corners; in the other groups each face is tried as
// a fillet, and those that fail are recorded as ignored. It relies on the corner recheck having
// run before, since the corners found there decide which way a group goes.
void st_RecheckUnknownFacesInSelection(AX_ELEMENT* pzBody, const std::vector<AX_ELEMENT*>& vpzSelected, double dTol,
                                       double dMaxRadius, double dAngleTol)
{
    std::vector<AX_ELEMENT*> vpzUnknown;
    for (AX_ELEMENT* pzFace : vpzSelected)
        if (st_FilletFaceAttrOf(pzFace) == nullptr && st_CornerAttrOf(pzFace) == nullptr)
            vpzUnknown.push_back(pzFace);
    if (vpzUnknown.empty())
        return;
    int nGroup = 0;
    int* anSize = nullptr;
    AX_ELEMENT*** aapzGroup = nullptr;
    const int iRc = ax_ClassifyFacesIntoConnectedFaces(static_cast<int>(vpzUnknown.size()), vpzUnknown.data(),
                                                       &nGroup, &anSize, &aapzGroup);
    std::vector<std::vector<AX_ELEMENT*>> vvGroup;
    // Copies the groups into vectors and frees the arrays at once, so nothing is left to release
    // if a later step raises. A null group becomes an empty vector, because its size is then taken
    // as 0.
    for (int g = 0; iRc == 0 && aapzGroup != nullptr && anSize != nullptr && g < nGroup; ++g) {
        vvGroup.emplace_back(aapzGroup[g], aapzGroup[g] + (aapzGroup[g] != nullptr ? anSize[g] : 0));
        void* pv = aapzGroup[g];
        ax_free(&pv);
    }
    void* pv = aapzGroup;
    ax_free(&pv);
    pv = anSize;
    ax_free(&pv);
    // Raised only here, after the outer array and the sizes have been freed; raising right after
    // the call would leave them allocated.
    st_Step("ax_ClassifyFacesIntoConnectedFaces", iRc);
    for (const std::vector<AX_ELEMENT*>& vGroup : vvGroup) {
        // Decided once for the group, before any of its faces gets a corner attribute. One face
        // beside a corner is enough: in a group of four with one such face, all four become
        // corners.
        const bool bByCorner = std::any_of(vGroup.begin(), vGroup.end(), st_IsFaceNeighborOfFilletCorner);
        for (AX_ELEMENT* pzFace : vGroup) {
            if (bByCorner) {
                AX_ELEMENT* pzCorner = nullptr;
                st_Step("sp_CreateFilletCornerAttr", sp_CreateFilletCornerAttr(pzFace, &pzCorner));
            } else if (!st_PresumeFillet(pzFace, dTol, dMaxRadius, dAngleTol)) {
                st_RecordIgnoredFace(pzBody, pzFace);
            }
        }
    }
}

// --- pruning of expanded sequences ------------------------------------------

bool st_IsG1DiscontinuousSide(const double adTol[3], double dAngleTol, int nPart, AX_ELEMENT* const* apzPart)
{
    for (int i = 0; i < nPart; ++i) {
        st_Handles zUvc;
        if (ax_GetAllUvcBetween2Uvc2(apzPart[2 * i], apzPart[2 * i + 1], 1, &zUvc.n, &zUvc.apz) != 0)
            AX_RAISE("ax_GetAllUvcBetween2Uvc2");
        for (AX_ELEMENT* pzUvc : zUvc.Live()) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0)
                AX_RAISE("ax_GetUvcEdge");
            double dMin = 0.0, dMinParam = 0.0, dMax = 0.0, dMaxParam = 0.0;
            if (ax_CheckAngleBetweenSurfaces2(adTol, dAngleTol, pzEdge, &dMin, &dMinParam, nullptr, &dMax,
                                              &dMaxParam, nullptr) < 0)
                continue;
            if (dMax * ST_RAD_TO_DEG < dAngleTol)
                return false;
        }
    }
    return true;
}

bool st_IsFilletFaceWithG1DiscontinuousSide(const double adTol[3], double dAngleTol, AX_ELEMENT* pzAttr)
{
    int anPart[2] = {0, 0};
    st_Handles azSide[2];
    if (sp_GetInfoFilletFaceAttr2(pzAttr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &anPart[0],
                                  &azSide[0].apz, &anPart[1], &azSide[1].apz, nullptr, nullptr) != 0)
        AX_RAISE("sp_GetInfoFilletFaceAttr2");
    // One side without a smooth edge is enough. A face fails this test only when both of its sides
    // have at least one smooth edge.
    return st_IsG1DiscontinuousSide(adTol, dAngleTol, anPart[0], azSide[0].apz) ||
           st_IsG1DiscontinuousSide(adTol, dAngleTol, anPart[1], azSide[1].apz);
}

} // namespace

// Walks each expanded sequence from its start and collects fillet faces that have a side without a
// smooth edge. If the walk meets a face that is no longer a fillet face, the collected ones lose
// their attributes. If it first meets a face with smooth edges on both sides, or reaches the end,
// they all stay. For A, B, C with A and B collected and C without an attribute, A and B are
// removed.
int st_RemoveUnnecessaryFilletByCheckingConnectingFilletAllInBody(AX_ELEMENT* pzBody, double dAngleTol)
{
    return KXU_GUARD_RC("st_RemoveUnnecessaryFilletByCheckingConnectingFilletAllInBody", 99, [&] {
        double adTol[3] = {0, 0, 0};
        st_Step("ax_GetTol", ax_GetTol(adTol));
        st_Handles zSequence;
        st_Step("sp_GetAllExpandedFilletFaceSequenceAttrInBody",
                sp_GetAllExpandedFilletFaceSequenceAttrInBody(pzBody, &zSequence.n, &zSequence.apz));
        for (AX_ELEMENT* pzSequence : zSequence.Live()) {
            st_Handles zFace;
            st_Step("sp_GetInfoExpandedFilletFaceSequenceAttr",
                    sp_GetInfoExpandedFilletFaceSequenceAttr(pzSequence, &zFace.n, &zFace.apz));
            std::vector<AX_ELEMENT*> vpzSeen;
            for (AX_ELEMENT* pzFace : zFace.Live()) {
                AX_ELEMENT* pzAttr = st_FilletFaceAttrOf(pzFace);
                if (pzAttr == nullptr) {
                    // The removal takes the address of the handle, so it works on the loop's own
                    // copy and the collected list is not changed.
                    for (AX_ELEMENT* pz : vpzSeen)
                        st_Logged("sp_RemoveFilletFaceAttr", sp_RemoveFilletFaceAttr(dAngleTol, &pz));
                    break;
                }
                if (!st_IsFilletFaceWithG1DiscontinuousSide(adTol, dAngleTol, pzAttr))
                    break;
                vpzSeen.push_back(pzAttr);
            }
            // The sequence is used up here whatever the walk decided, so a second call does not
            // judge it again. Its faces were read beforehand, as they come from this attribute.
            st_Step("ax_delatr", ax_delatr(&pzSequence));
        }
        return 0;
    });
}

// Has no guard of its own, so a failing list is reported through ax_Fail with code 11 and not
// raised. An attribute that cannot be deleted is logged, the rest are still handled and the result
// stays 0.
int st_RemoveAttrInBody(AX_ELEMENT* pzBody, int iType)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetAllAttributeTypeOwner(pzBody, iType, &n, &apz) != 0)
        return ax_Fail("st_RemoveAttrInBody", 11, "ax_GetAllAttributeTypeOwner");
    st_Handles z;
    z.n = n;
    z.apz = apz;
    for (AX_ELEMENT* pzAttr : z.Live())
        st_Logged("ax_delatr", ax_delatr(&pzAttr));
    return 0;
}

// Runs the recognition on one body in a fixed order: fillet faces, validation, the optional
// consistency and connection passes, removal of non-target faces, corners, chains and, with
// bSelected, the reduction to the selection. Chains are rebuilt after steps that change fillet
// faces or corners, because the later steps work from them. bKeepGiven other than 0 keeps fillet
// attributes on non-target faces.
int sp_CheckAllFilletInBody3(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol, int bSelected,
                             int bKeepGiven)
{
    return KXU_GUARD_RC("sp_CheckAllFilletInBody3", 99, [&] {
        if (pzBody == nullptr)
            AX_RAISE("pzBody != 0");
        // A body marked as non-target is left as it is and counts as success.
        if (st_IsNonTarget(pzBody))
            return 0;
        double adTol[3] = {0, 0, 0};
        ax_GetTol(adTol);
        ax_stdsrfInBody(adTol, pzBody);
        ax_ModifyPlaneSizeInBody(adTol, pzBody);
        st_Show("Checking fillet faces");

        st_Handles zSelected;
        std::vector<AX_ELEMENT*> vpzSelected;
        if (bSelected != 0) {
            st_Step("ax_GetSelectedFilletFaceInBody",
                    ax_GetSelectedFilletFaceInBody(pzBody, &zSelected.n, &zSelected.apz));
            vpzSelected = zSelected.Live();
            // The caller's radius limit serves only to recognise the selected faces; afterwards
            // the largest radius found replaces it for the rest of the run. Radii of 3 and 4.5
            // give a limit of 5.4. If no selected face is recognised, or all radii are below 1,
            // the limit is 1.2.
            double dLargest = 1.0;
            for (AX_ELEMENT* pzFace : vpzSelected) {
                if (!st_PresumeFillet(pzFace, dTol, dMaxRadius, dAngleTol))
                    continue;
                double r = 0.0;
                st_Step("sp_GetInfoFilletFaceAttr2",
                        sp_GetInfoFilletFaceAttr2(st_FilletFaceAttrOf(pzFace), nullptr, nullptr, nullptr, &r, nullptr,
                                                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                  nullptr));
                dLargest = std::max(dLargest, r);
            }
            dMaxRadius = dLargest * ST_SELECTED_RADIUS_MARGIN;
            if (st_BreakSelectedFilletFaces() != 0) {
                st_Step("sp_BreakFilletFacesWithMultiAdjacentFacesInBody",
                        sp_BreakFilletFacesWithMultiAdjacentFacesInBody(pzBody, nullptr, nullptr, dTol, dMaxRadius,
                                                                        dAngleTol));
                // Breaking faces can change which faces the body has, so the selection is read
                // again before it is used further. The old array has to be freed first, because
                // the call below overwrites the pointer to it.
                zSelected.Free();
                st_Step("ax_GetSelectedFilletFaceInBody",
                        ax_GetSelectedFilletFaceInBody(pzBody, &zSelected.n, &zSelected.apz));
                vpzSelected = zSelected.Live();
            }
        }

        st_Step("sp_CheckFilletFaceInBody", sp_CheckFilletFaceInBody(pzBody, dTol, dMaxRadius, dAngleTol));
        st_Show("Validating the checked fillet faces");
        st_Step("sp_ValidateFilletFaceInBody", sp_ValidateFilletFaceInBody(pzBody, dAngleTol));
        const int eConsistency = st_ConsistencyMode();
        // Modes 1 and 3 compare the two wall sides before the connection check and mode 2 does so
        // after it, on the fillet faces that this check leaves. Mode 0 skips the comparison. A
        // failure is logged and the recognition goes on.
        if (eConsistency == 1 || eConsistency == 3)
            st_Logged("sp_KeepConsistencyOfFilletOn2SidesAllInBody",
                      sp_KeepConsistencyOfFilletOn2SidesAllInBody(pzBody, dTol, dMaxRadius, dAngleTol));
        const bool bConnection = st_CheckConnection() != 0;
        if (bConnection) {
            st_Step("sp_CheckFilletInBody", sp_CheckFilletInBody(pzBody, dAngleTol));
            st_Step("sp_CheckFaceConnectingFilletRoughlyInBody",
                    sp_CheckFaceConnectingFilletRoughlyInBody(pzBody, dTol, dMaxRadius, dAngleTol));
            // These chains were needed by the connection check alone. They are removed because the
            // corner pass may still change the fillet faces, and they are built again after it.
            st_RemoveAllFilletInBody(pzBody);
        }
        if (eConsistency == 2)
            st_Logged("sp_KeepConsistencyOfFilletOn2SidesAllInBody",
                      sp_KeepConsistencyOfFilletOn2SidesAllInBody(pzBody, dTol, dMaxRadius, dAngleTol));
        if (bKeepGiven == 0) {
            st_Handles zAttr;
            st_Step("sp_GetAllFilletFaceAttrInBody", sp_GetAllFilletFaceAttrInBody(pzBody, &zAttr.n, &zAttr.apz));
            for (AX_ELEMENT* pzAttr : zAttr.Live()) {
                // Each attribute has a guard of its own, so a failure on one face does not end the
                // loop, and the return inside leaves this face only. The face is read first, since
                // its attribute is gone by the time it is marked invalid.
                KXU_GUARD_CLEAR("st_RemoveSpecifiedFilletFaceAttr", ST_SOURCE_NAME, [&] {
                    AX_ELEMENT* pzFace = st_FaceOf(pzAttr);
                    if (pzFace == nullptr || !st_IsNonTarget(pzFace))
                        return;
                    st_Step("sp_RemoveFilletFaceAttr", sp_RemoveFilletFaceAttr(dAngleTol, &pzAttr));
                    st_Step("sp_MarkInvalidFilletFace", sp_MarkInvalidFilletFace(pzFace));
                });
            }
        }
        st_Show("Checking fillet corners");
        st_Step("sp_CheckFilletCornerInBody",
                sp_CheckFilletCornerInBody(pzBody, dTol, dMaxRadius, dAngleTol, bConnection ? 1 : 0));
        st_Show("Checking connection of fillet faces");
        st_Step("sp_CheckFilletInBody", sp_CheckFilletInBody(pzBody, dAngleTol));
        // With the connection check on, faces and corners are refined in turns, and each change of
        // the corners is followed by a new chaining. The final corner pass is left out when its
        // switch is not 0. Pruning comes last, and its failure is only logged.
        if (bConnection) {
            st_Step("sp_CheckFaceConnectingFilletRoughlyInBody",
                    sp_CheckFaceConnectingFilletRoughlyInBody(pzBody, dTol, dMaxRadius, dAngleTol));
            st_Step("sp_CheckFilletCornerInBody", sp_CheckFilletCornerInBody(pzBody, dTol, dMaxRadius, dAngleTol, 0));
            st_Step("sp_CheckFilletInBody", sp_CheckFilletInBody(pzBody, dAngleTol));
            if (st_SkipFinalCornerCheck() == 0) {
                st_Step("sp_CheckFilletCornerInBodyFinal",
                        sp_CheckFilletCornerInBodyFinal(pzBody, dTol, dMaxRadius, dAngleTol));
                st_Step("sp_CheckFilletInBody", sp_CheckFilletInBody(pzBody, dAngleTol));
            }
            st_Logged("st_RemoveUnnecessaryFilletByCheckingConnectingFilletAllInBody",
                      st_RemoveUnnecessaryFilletByCheckingConnectingFilletAllInBody(pzBody, dAngleTol));
        }
        if (bSelected != 0) {
            // Fillets outside the selection go first, then the chains that still included them.
            // The corners are then recognised from what is left, the unknown selected faces are
            // judged against those corners, and the closing call builds the chains that stay on
            // the body.
            st_RemoveUnnecessaryFilletInBody(pzBody, dAngleTol, vpzSelected);
            st_RemoveAllFilletInBody(pzBody);
            {
                // The inner block ends the life of zLimit right after the corner recheck, so the
                // tighter aspect limit does not reach the recheck of the unknown faces that
                // follows.
                st_AutoFilletFaceRatioLimit zLimit(ST_RECHECK_ASPECT_LIMIT);
                st_RecheckFilletCornerAtFilletEnd(pzBody, dTol, dMaxRadius, dAngleTol, bConnection ? 0 : 1);
            }
            st_RecheckUnknownFacesInSelection(pzBody, vpzSelected, dTol, dMaxRadius, dAngleTol);
            st_Step("sp_CheckFilletInBody", sp_CheckFilletInBody(pzBody, dAngleTol));
        }
        // Colouring is a debugging aid for levels above 5; its failure is logged and does not
        // change the result.
        if (ax_GetDebugLevel() > 5 && sp_ChangeColorInBody(pzBody) != 0)
            ax_ErrorClear("sp_ChangeColorInBody", 0, ST_SOURCE_NAME, __FILE__, __LINE__);
        return 0;
    });
}

int sp_CheckAllFilletInBody(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol)
{
    return sp_CheckAllFilletInBody2(pzBody, dTol, dMaxRadius, dAngleTol, 0);
}

namespace {

// Carries the arguments of sp_CheckAllFillet2 through the single integer that the list walk hands
// to its callback.
struct st_CheckAllFilletData {
    double dTol;
    double dMaxRadius;
    double dAngleTol;
    double dSelected;
};

int st_CheckAllFilletOfBody(AX_ELEMENT* pzBody, int64_t lData)
{
    // lData is the address of the caller's local struct, valid because that caller is still
    // waiting for the walk to return. The type here has to match the one whose address was passed.
    const st_CheckAllFilletData& z = *reinterpret_cast<const st_CheckAllFilletData*>(lData);
    // The flag arrives as a double and is turned back by testing for above zero: 1 gives 1, while
    // 0 and negative values give 0.
    return sp_CheckAllFilletInBody2(pzBody, z.dTol, z.dMaxRadius, z.dAngleTol, z.dSelected > 0.0 ? 1 : 0);
}

} // namespace

// Applies the recognition to the bodies of the current model. Without a model it fails with 11;
// otherwise the result is that of the list walk.
int sp_CheckAllFillet2(double dTol, double dMaxRadius, double dAngleTol, int bSelected)
{
    st_CheckAllFilletData z{dTol, dMaxRadius, dAngleTol, static_cast<double>(bSelected)};
    AX_ELEMENT* pzModel = ax_GetModel();
    if (pzModel == nullptr)
        return ax_Fail("sp_CheckAllFillet2", 11, "ax_GetModel");
    return ax_DoForAllWithData(pzModel, AX_LIST_MODEL_BODY, st_CheckAllFilletOfBody, 1,
                               reinterpret_cast<int64_t>(&z));
}

int sp_CheckAllFillet(double dTol, double dMaxRadius, double dAngleTol)
{
    return sp_CheckAllFillet2(dTol, dMaxRadius, dAngleTol, 0);
}

// Strips the fillet, fillet face and corner attributes left by an earlier run and recognises the
// body again without selection. Failures while stripping are logged and do not stop the new run.
int sp_ReCheckAllFilletInBody(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol)
{
    return KXU_GUARD_RC("sp_ReCheckAllFilletInBody", 99, [&] {
        st_Logged("st_RemoveAttrInBody", st_RemoveAttrInBody(pzBody, SP_ATTR_TYPE_FILLET));
        // A fillet face goes with its side attributes, or every recheck
        // would leave the old sides beside the new ones.
        {
            st_Handles z;
            const int iList = ax_GetAllAttributeTypeOwner(pzBody, SP_ATTR_TYPE_FILLET_FACE, &z.n, &z.apz);
            st_Logged("ax_GetAllAttributeTypeOwner", iList);
            if (iList == 0) {
                for (AX_ELEMENT* pzAttr : z.Live())
                    st_Logged("sp_DeleteFeatureFaceAttr", sp_DeleteFeatureFaceAttr(&pzAttr));
            }
        }
        st_Logged("st_RemoveAttrInBody", st_RemoveAttrInBody(pzBody, SP_ATTR_TYPE_FILLET_CORNER));
        // Created before the setting is changed and destroyed on leaving the lambda, so it spans
        // the whole recognition. The setting has to be 1 during that time, because
        // st_CheckConnection reads it and the connection passes would otherwise depend on the
        // user's choice.
        KspAutoRestoreFilletSwitch zRestore(true);
        sp_SetFilletRecheck(1);
        // The recognition's own failure is the answer: a caller must not
        // take a body it could not recognise for one without fillets.
        const int iRc = sp_CheckAllFilletInBody(pzBody, dTol, dMaxRadius, dAngleTol);
        if (iRc != 0)
            ax_ErrorPush("sp_ReCheckAllFilletInBody", iRc, "sp_CheckAllFilletInBody", __FILE__, __LINE__);
        return iRc;
    });
}
