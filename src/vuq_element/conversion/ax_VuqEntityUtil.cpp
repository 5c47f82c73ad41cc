/*
 * Gives fixed words for element types, mass property types and format-3 objects, and finds up to
 * four points that mark where an element lies. ax_GetEntityPosition sizes a block by the element
 * type, fills it from vertex, curve, surface or loop geometry, and hands it over only when it
 * holds at least one point. A volume is followed through its first shell and first face use to a
 * face, so volumes and faces share the loop walk of st_GetFacePosition. The word functions copy
 * without a length check and rely on the buffer sizes in their signatures.
 */
#include "vuq_element/conversion/ax_VuqEntityUtil.h"

#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/body_marks/st_BrepWalk.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstring>
#include <vector>

using mox::KxmSmartPtr;

namespace {

// Return codes of ax_GetEntityPosition. The values 25, 26 and 27 each stand for two failures in
// branches that exclude each other, so they can only be read together with the element type: 27 is
// a failed corner of a trimmed surface, but a missing shell of a volume.
enum : int {
    AX_POS_RC_TYPE = 11,
    AX_POS_RC_BLOCK = 12,
    AX_POS_RC_VERTEX = 21,
    AX_POS_RC_CURVE = 22,
    AX_POS_RC_CURVE_RANGE = 23,
    AX_POS_RC_CURVE_POINT = 24,
    AX_POS_RC_SURFACE = 25,
    AX_POS_RC_FACE = 25,
    AX_POS_RC_SURFACE_RANGE = 26,
    AX_POS_RC_SHELL = 26,
    AX_POS_RC_CORNER = 27,
    AX_POS_RC_NO_SHELL = 27,
    AX_POS_RC_TFACE = 28,
    AX_POS_RC_NO_TFACE = 29,
    AX_POS_RC_TFACE_FACE = 30,
    AX_POS_RC_VOLUME_FACE = 31,
    AX_POS_RC_EXCEPTION = 99,
};

// The walk along a face's first loop.
enum : int {
    // These codes show up only in the report of st_GetFacePosition; its caller tests for non-zero
    // and returns 25 for a face or 31 for a volume.
    AX_FACEPOS_RC_LOOP = 11,
    AX_FACEPOS_RC_FIRST_UVC = 12,
    AX_FACEPOS_RC_UVC = 13,
    AX_FACEPOS_RC_VERTEX = 21,
};

// Both the limit of the loop walk and the block capacity for faces and volumes, so the walk cannot
// write past the block.
enum : int { AX_FACE_POSITION_COUNT = 3 };

// Copies three doubles to adOut. Returns 1, with adOut untouched and nothing reported, when the
// element has no B-rep vertex or the vertex has no point; the callers report it under their own
// codes.
int st_VertexPoint(AX_ELEMENT* pzVertex, double* adOut)
{
    KxmSmartPtr<mox::KxmBrepVertex> pz = vuq::st_BrepOf<mox::KxmBrepVertex>(pzVertex);
    KxmSmartPtr<mox::KxmBrepPoint> pzPoint = pz.IsNull() ? nullptr : pz->GetPoint();
    if (pzPoint.IsNull())
        return 1;
    std::memcpy(adOut, pzPoint->GetCoord(), 3 * sizeof(double));
    return 0;
}

// Up to three vertices in the order of the face's first loop: the start
// vertex of each uv-curve until one comes again that was the first or the
// one before.
int st_GetFacePosition(AX_ELEMENT* pzFace, int* pnPoint, double* adPoint)
{
    static const char* const acName = "st_GetFacePosition";
    *pnPoint = 0;
    std::vector<AX_ELEMENT*> vLoop, vUvc;
    if (!vuq::st_ListOf(pzFace, AX_LIST_FACE_LOOP, &vLoop))
        return ax_Fail(acName, AX_FACEPOS_RC_LOOP, "ax_GetFaceFirstLoop");
    // A face without loops is no failure: the count stays 0 and the caller gets no block.
    if (vLoop.empty())
        return 0;
    if (!vuq::st_ListOf(vLoop.front(), AX_LIST_LOOP_UVC, &vUvc))
        return ax_Fail(acName, AX_FACEPOS_RC_FIRST_UVC, "ax_GetLoopFirstUvc");
    AX_ELEMENT* pzFirst = nullptr;
    AX_ELEMENT* pzPrevious = nullptr;
    for (AX_ELEMENT* pzUvc : vUvc) {
        AX_ELEMENT* pzVertex = nullptr;
        if (ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, &pzVertex, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(acName, AX_FACEPOS_RC_UVC, "ax_GetUvcInfoInLoop");
        // At most two vertices are stored when this test runs, so comparing with the first and the
        // previous one covers them all; a larger limit would need more comparisons. Start vertices
        // A, A, B end the walk at the second A and give one point.
        if (pzFirst != nullptr && (pzVertex == pzFirst || pzVertex == pzPrevious))
            break;
        // Points are packed three doubles each, so the third one starts at index 6.
        if (st_VertexPoint(pzVertex, adPoint + 3 * *pnPoint) != 0)
            return ax_Fail(acName, AX_FACEPOS_RC_VERTEX, "ax_GetVertexGeometry");
        ++*pnPoint;
        if (*pnPoint == AX_FACE_POSITION_COUNT)
            break;
        if (pzFirst == nullptr)
            pzFirst = pzVertex;
        pzPrevious = pzVertex;
    }
    return 0;
}

// A block of doubles of ax_calloc, freed unless handed out.
struct st_PointBlock {
    double* p = nullptr;
    // ax_free wants the address of a void pointer, hence the local copy.
    ~st_PointBlock()
    {
        void* pv = p;
        ax_free(&pv);
    }
};

} // namespace

int ax_ConvertEntityType2TypeString(int iType, char acText[17])
{
    // Indexed by the type value, so the order must follow the type constants; entry 6 is "Face",
    // and types without a word of their own hold "Unknown".
    static const char* const aacWord[AX_TYPE_ASMINST + 1] = {
        "Vertex", "Unknown", "Edge",      "Uv",      "Surface",  "Loop",     "Face",    "Unknown", "Shell",
        "Volume", "Body",    "Unknown",   "Unknown", "Unknown",  "Attribute", "Unknown", "Assembly", "Instance"};
    if (iType == AX_TYPE_MODEL)
        return -1;
    // Negative values and values past the table also count as "Unknown" with result 0; -1 is kept
    // for the model.
    const char* acWord = iType >= 0 && iType <= AX_TYPE_ASMINST ? aacWord[iType] : "Unknown";
    std::strcpy(acText, acWord);
    return 0;
}

// Both outputs are cleared before the type is read, so a later failure leaves a count of 0 and a
// null pointer. A null output pointer fails the assertion and ends in 99.
int ax_GetEntityPosition(AX_ELEMENT* pzElement, int* pnPoint, double** ppdPoint)
{
    static const char* const acName = "ax_GetEntityPosition";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_POS_RC_EXCEPTION), [&] {
        KXU_ASSERT(pnPoint != 0);
        KXU_ASSERT(ppdPoint != 0);
        *pnPoint = 0;
        *ppdPoint = nullptr;
        double adTol[3] = {0.0, 0.0, 0.0};
        ax_GetModelCalcTolerances(ax_GetModel(), adTol);
        char cType = 0;
        if (ax_GetElementType(pzElement, &cType) != 0)
            return ax_Fail(acName, AX_POS_RC_TYPE, "ax_GetElementType");
        // Where char is signed, a type above 127 would turn negative without this cast.
        const int iType = static_cast<unsigned char>(cType);
        int nCapacity = 0;
        switch (iType) {
        case AX_TYPE_VERTEX:
        case AX_TYPE_EDGE: nCapacity = 1; break;
        case AX_TYPE_TSUR: nCapacity = 4; break;
        case AX_TYPE_FACE:
        case AX_TYPE_VOLUME: nCapacity = AX_FACE_POSITION_COUNT; break;
        // Kinds without marking points leave here as a success, before a block is allocated.
        default: return 0;
        }
        st_PointBlock zBlock;
        void* pv = nullptr;
        // The capacity counts points of three doubles: a trimmed surface takes 12 doubles, a face
        // or volume 9.
        if (ax_calloc(static_cast<size_t>(3 * nCapacity), sizeof(double), &pv) != 0 || pv == nullptr)
            return ax_Fail(acName, AX_POS_RC_BLOCK, "ax_calloc");
        // From here on zBlock owns the memory, and each early return below frees it.
        zBlock.p = static_cast<double*>(pv);
        double* adPoint = zBlock.p;
        int nPoint = 0;

        if (iType == AX_TYPE_VERTEX) {
            if (st_VertexPoint(pzElement, adPoint) != 0)
                return ax_Fail(acName, AX_POS_RC_VERTEX, "ax_GetVertexGeometry");
            nPoint = 1;
        } else if (iType == AX_TYPE_EDGE) {
            KxmSmartPtr<mox::KxmBrepEdge> pz = vuq::st_BrepOf<mox::KxmBrepEdge>(pzElement);
            KxmSmartPtr<mox::KxmBrepCurve> pzCurve = pz.IsNull() ? nullptr : pz->GetCurve();
            NW_CURVE* pzNurbs =
                pzCurve.IsNull() ? nullptr : const_cast<NW_CURVE*>(pzCurve->GetCurveForVuqInternalUse());
            if (pzNurbs == nullptr)
                return ax_Fail(acName, AX_POS_RC_CURVE, "ax_GetEdgeGeometryPtr");
            double dStart = 0.0, dEnd = 0.0;
            if (gm_GetCurveParamRange(pzNurbs, &dStart, &dEnd) != 0)
                return ax_Fail(acName, AX_POS_RC_CURVE_RANGE, "gm_GetCurveParamRange");
            // The middle is taken in the curve parameter, not in length: a range from 0 to 2 is
            // evaluated at 1, which need not be halfway along the edge.
            if (ax_gtptvc(adTol, 0, 0.5 * (dStart + dEnd), pzNurbs, adPoint, nullptr, nullptr) != 0)
                return ax_Fail(acName, AX_POS_RC_CURVE_POINT, "ax_gtptvc");
            nPoint = 1;
        } else if (iType == AX_TYPE_TSUR) {
            KxmSmartPtr<mox::KxmBrepTSurface> pz = vuq::st_BrepOf<mox::KxmBrepTSurface>(pzElement);
            KxmSmartPtr<mox::KxmBrepSurface> pzSurface = pz.IsNull() ? nullptr : pz->GetSurface();
            NF_SURFACE* pzNurbs =
                pzSurface.IsNull() ? nullptr : const_cast<NF_SURFACE*>(pzSurface->GetSurfaceForVuqInternalUse());
            if (pzNurbs == nullptr)
                return ax_Fail(acName, AX_POS_RC_SURFACE, "ax_GetTSurGeometryPtr");
            double adU[2] = {0.0, 0.0}, adV[2] = {0.0, 0.0};
            if (gm_GetSurfParamRange(pzNurbs, &adU[0], &adU[1], &adV[0], &adV[1]) != 0)
                return ax_Fail(acName, AX_POS_RC_SURFACE_RANGE, "gm_GetSurfParamRange");
            // i / 2 picks u and i % 2 picks v, so i = 1 gives (u0, v1) and i = 2 gives (u1, v0).
            // These are corners of the underlying surface's range and may lie outside the trimmed
            // area.
            for (int i = 0; i < 4; ++i)
                if (ax_sfvect(adTol, 0, adU[i / 2], adV[i % 2], pzNurbs, adPoint + 3 * i, nullptr, nullptr) != 0)
                    return ax_Fail(acName, AX_POS_RC_CORNER, "ax_sfvect");
            nPoint = 4;
        } else if (iType == AX_TYPE_FACE) {
            if (st_GetFacePosition(pzElement, &nPoint, adPoint) != 0)
                return ax_Fail(acName, AX_POS_RC_FACE, "st_GetFacePosition");
        } else {
            // Only volumes get here, since the switch above has sent the other types away. Unlike
            // a face without loops, a volume without shells or a shell without face uses is an
            // error.
            std::vector<AX_ELEMENT*> vShell, vTFace;
            if (!vuq::st_ListOf(pzElement, AX_LIST_VOLUME_SHELL, &vShell))
                return ax_Fail(acName, AX_POS_RC_SHELL, "ax_GetVolumeFirstShell");
            if (vShell.empty())
                return ax_Fail(acName, AX_POS_RC_NO_SHELL, "Volume without Shell");
            if (!vuq::st_ListOf(vShell.front(), AX_LIST_SHELL_TFACE, &vTFace))
                return ax_Fail(acName, AX_POS_RC_TFACE, "ax_GetShellFirstTFace");
            if (vTFace.empty())
                return ax_Fail(acName, AX_POS_RC_NO_TFACE, "Shell without TFace");
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetParentElement(vTFace.front(), AX_LIST_FACE_TFACE, &pzFace) != 0 || pzFace == nullptr)
                return ax_Fail(acName, AX_POS_RC_TFACE_FACE, "ax_GetTFaceFace");
            if (st_GetFacePosition(pzFace, &nPoint, adPoint) != 0)
                return ax_Fail(acName, AX_POS_RC_VOLUME_FACE, "st_GetFacePosition");
        }
        // Reached by a face without loops; the outputs stay 0 and null, and zBlock frees the
        // unused block.
        if (nPoint == 0)
            return 0;
        *pnPoint = nPoint;
        *ppdPoint = zBlock.p;
        // Ownership has passed to the caller; without this the destructor would free the block
        // just handed out.
        zBlock.p = nullptr;
        return 0;
    });
}

int ax_ConvertMassPropertyType2TypeString(int iType, char acText[33])
{
    static const char* const aacName[] = {"Volume", "SurfaceArea", "GravityPoint", "AxisAlignedMinMaxBox"};
    // The limit comes from the table itself, so a name added at the end is accepted at once. The
    // longest name has 20 characters and fits the buffer of 33.
    if (iType < 0 || iType >= static_cast<int>(sizeof(aacName) / sizeof(aacName[0])))
        return -1;
    std::strcpy(acText, aacName[iType]);
    return 0;
}

int q3_ConvertEntity2TypeString(const KxmSmartPtr<mox::KxmElement>& pzObject, char acText[17])
{
    return KXU_GUARD_RC("q3_ConvertEntity2TypeString", static_cast<int>(AX_POS_RC_EXCEPTION), [&] {
        KXU_ASSERT(acText != 0);
        const char* acKind = "Unknown";
        // A null object is a valid argument and gives "Unknown"; only a null buffer fails.
        mox::KxmObject* pzObj = pzObject.IsNull() ? nullptr : pzObject.Get();
        if (pzObj == nullptr)
            acKind = "Unknown";
        else if (pzObj->IsKindOf(mox::KxmComponent::GetThisClass()))
            acKind = "Component";
        else if (pzObj->IsKindOf(mox::KxmCompRep::GetThisClass()))
            acKind = "Representation";
        else if (pzObj->IsKindOf(mox::KxmOccTree::GetThisClass()))
            acKind = "OccurrenceTree";
        else if (pzObj->IsKindOf(mox::KxmOccurrence::GetThisClass()))
            acKind = "Occurrence";
        else if (pzObj->IsKindOf(mox::KxmOccInst::GetThisClass()))
            acKind = "OccInst";
        else if (pzObj->IsKindOf(mox::KxmAttribute::GetThisClass()))
            acKind = "Attribute";
        // The longest words, "Representation" and "OccurrenceTree", have 14 characters and fit the
        // buffer of 17 with their terminator.
        std::strcpy(acText, acKind);
        return 0;
    });
}
