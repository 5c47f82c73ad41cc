/*
 * Gathers from faces what the recognition steps work on: extents around an axis, groups of faces
 * with a common axis, sorted copies, edge lists and trimmed surfaces. Failed access calls raise
 * inside a guard named after the public function, so callers see an exception and no return code.
 * What the outputs hold after such a failure differs: the axis grouping replaces its groups only
 * at the end, while ranges and appended lists are written as the work goes on.
 */
#include "vuq_simplify/boss_rib/recognition/st_BossFaceCollectors.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_simplify/boss_rib/recognition/st_BossPredicates.h"
#include "vuq_simplify/boss_rib/recognition/st_CalcFaceAxisData.h"
#include "vuq_topology/edge_sequence/ax_CollectSamplePointsOnLoop.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <limits>

namespace vuq_private_sp_CheckBoss_cpp {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// One body serves both the set and the vector overload. Only sample points on the face loops are
// measured, never the interior: a full disc of radius 2 centred on the axis has a radial range of
// about 2 to 2, not 0 to 2.
template <class It>
void st_WidenFacesCylindricalRanges(double dTol, const st_AxisData& zAxis, It itBegin, It itEnd,
                                    double adAxialRange[2], double adRadialRange[2])
{
    // Former contents are discarded, so ranges do not accumulate over calls. Without faces or
    // points they stay inverted, infinity to minus infinity, which a caller can recognise by
    // minimum above maximum.
    adAxialRange[0] = adRadialRange[0] = kInf;
    adAxialRange[1] = adRadialRange[1] = -kInf;
    for (It it = itBegin; it != itEnd; ++it) {
        int nLoop = 0;
        AX_ELEMENT** apzLoop = nullptr;
        ST_BOSS_CALL("ax_GetFaceAllLoop", ax_GetFaceAllLoop(*it, &nLoop, &apzLoop));
        // Releases the loop array on leaving the pass, also when a later call in it throws.
        struct Free {
            AX_ELEMENT*** pp;
            ~Free() { ax_free(reinterpret_cast<void**>(pp)); }
        } zFreeLoops{&apzLoop};
        for (int iLoop = 0; iLoop < nLoop; ++iLoop) {
            int nPoint = 0;
            double* adPoint = nullptr;
            ST_BOSS_CALL("ax_CollectSamplePointsOnLoop", ax_CollectSamplePointsOnLoop(apzLoop[iLoop], &nPoint, &adPoint));
            // Scoped to one loop, so each point array is freed before the next one is fetched.
            struct FreePoints {
                double** pp;
                ~FreePoints() { ax_free(reinterpret_cast<void**>(pp)); }
            } zFreePoints{&adPoint};
            for (int i = 0; i < nPoint; ++i) {
                double dAxial = 0.0, dRadius = 0.0;
                // The points lie packed as x, y, z, so point i starts at 3 * i.
                zAxis.GetCylindricalCoord(dTol, adPoint + 3 * i, &dAxial, &dRadius, nullptr);
                adAxialRange[0] = std::min(adAxialRange[0], dAxial);
                adAxialRange[1] = std::max(adAxialRange[1], dAxial);
                adRadialRange[0] = std::min(adRadialRange[0], dRadius);
                adRadialRange[1] = std::max(adRadialRange[1], dRadius);
            }
        }
    }
}

} // namespace

void st_CopySetToVectorAndSort(const st_FaceSet& zSet, std::vector<AX_ELEMENT*>& vOut)
{
    KXU_GUARD("st_CopySetToVectorAndSort", [&] {
        // Replaces what vOut held. The sort then gives an order that depends on
        // KelCompareIdElementPtr and not on how the set iterates.
        vOut.assign(zSet.begin(), zSet.end());
        std::sort(vOut.begin(), vOut.end(), KelCompareIdElementPtr());
    });
}

// The object owns the edge array it collects and frees it at its end, so the array must not be
// used beyond the object's life.
st_FaceEdges::st_FaceEdges(const char* /*acName*/, AX_ELEMENT* pzFace)
{
    ST_BOSS_CALL("ax_CollectAllEdgeInFace", ax_CollectAllEdgeInFace(pzFace, &m_nEdge, &m_apzEdge));
}

st_FaceEdges::~st_FaceEdges()
{
    ax_free(reinterpret_cast<void**>(&m_apzEdge));
}

void st_GetFacesMinMaxCylindricalCod(double dTol, const st_AxisData& zAxis, const st_FaceSet& zFaces,
                                     double adAxialRange[2], double adRadialRange[2])
{
    KXU_GUARD("st_GetFacesMinMaxCylindricalCod", [&] {
        st_WidenFacesCylindricalRanges(dTol, zAxis, zFaces.begin(), zFaces.end(), adAxialRange, adRadialRange);
    });
}

void st_GetFacesMinMaxCylindricalCod(double dTol, const st_AxisData& zAxis,
                                     std::vector<AX_ELEMENT*>::const_iterator itBegin,
                                     std::vector<AX_ELEMENT*>::const_iterator itEnd, double adAxialRange[2],
                                     double adRadialRange[2])
{
    KXU_GUARD("st_GetFacesMinMaxCylindricalCod", [&] {
        st_WidenFacesCylindricalRanges(dTol, zAxis, itBegin, itEnd, adAxialRange, adRadialRange);
    });
}

// Each face joins the first group whose axis agrees within the limits, so face order decides both
// the order of the groups and which face supplies a group's axis. On an exception *pvGroups keeps
// its old contents, but *pvOthers has already been cleared and may be partly filled.
void st_MakeSurfaceGroupByAxisCoincidence(const double adTol[3], double dDistLimit, double dAngleLimitDeg, int nFace,
                                          AX_ELEMENT* const* apzFace, bool bWithTorus,
                                          st_SurfaceGroupVector* pvGroups, std::vector<AX_ELEMENT*>* pvOthers)
{
    KXU_GUARD("st_MakeSurfaceGroupByAxisCoincidence", [&] {
        KXU_CHECK(pvGroups != 0);
        if (pvOthers != nullptr)
            pvOthers->clear();
        // The torus kind must stay last: without tori only the first two entries are passed on.
        static const int aiKinds[3] = {2, 3, 5};
        const int nKind = bWithTorus ? 3 : 2;
        st_SurfaceGroupVector vGroups;
        for (int i = 0; i < nFace; ++i) {
            AX_ELEMENT* pzFace = apzFace[i];
            AX_ELEMENT* pzTSur = nullptr;
            // The surface itself is not used further; the call makes an unreadable face fail the
            // whole grouping before its axis is asked for.
            ST_BOSS_CALL("ax_GetFaceTSur", ax_GetFaceTSur(pzFace, &pzTSur));
            st_AxisData zAxis;
            // Three outcomes: positive is an error and ends the grouping, negative sets the face
            // aside as one without a usable axis, and zero gives an axis to compare.
            const int iRc = st_CalcFaceAxisData(adTol, dDistLimit, pzFace, true, nKind, aiKinds, &zAxis);
            if (iRc > 0)
                throw KxuRuntimeErrorWithMsg("st_CalcFaceAxisData", __FILE__, __LINE__);
            if (iRc < 0) {
                if (pvOthers != nullptr)
                    pvOthers->push_back(pzFace);
                continue;
            }
            auto it = std::find_if(vGroups.begin(), vGroups.end(), [&](const st_SurfaceGroup& g) {
                return g.m_zAxis.IsSameAxis(dDistLimit, adTol[1], dAngleLimitDeg, zAxis);
            });
            if (it != vGroups.end()) {
                // The group's range has to grow with each joining face, or it would describe the
                // first face alone.
                it->m_zAxis.UpdateFaceRange(pzFace);
                it->m_vElements.push_back(pzFace);
            } else {
                vGroups.emplace_back(zAxis, std::vector<AX_ELEMENT*>{pzFace});
            }
        }
        *pvGroups = std::move(vGroups);
    });
}

// Earlier entries of vTSurs are kept: one entry and two faces give three. If a face fails midway,
// the surfaces appended before it remain.
void st_AppendFaceTSurs(std::vector<AX_ELEMENT*>::const_iterator itBegin,
                        std::vector<AX_ELEMENT*>::const_iterator itEnd, std::vector<AX_ELEMENT*>& vTSurs)
{
    KXU_GUARD("st_AppendFaceTSurs", [&] {
        for (auto it = itBegin; it != itEnd; ++it) {
            AX_ELEMENT* pzTSur = nullptr;
            ST_BOSS_CALL("ax_GetFaceTSur", ax_GetFaceTSur(*it, &pzTSur));
            vTSurs.push_back(pzTSur);
        }
    });
}

} // namespace vuq_private_sp_CheckBoss_cpp
