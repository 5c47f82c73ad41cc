/*
 * Builds the patch tree of a surface that is to be intersected with a reference surface, and reads
 * the intersection graph's edges off it. The tree grows in a fixed order: cuts across closed
 * directions, cuts at known points, the general subdivision, then repair passes until nothing
 * changes or the limit is reached. The graph function wraps the tree function: it first makes a
 * copy of the reference trimmed near its poles where there are any, and drops the tree once the
 * edges are taken. Results reach the caller as the last step, so a failure, answered with 99,
 * leaves the outputs as they were.
 */
#include "vuq_intersect/surface_surface/int_Ssi2SubdivideNbf.h"

#include "vuq_intersect/surface_surface/KitSsi2RefSurface.h"
#include "vuq_intersect/surface_surface/KitSsi2Util.h"
#include "vuq_intersect/surface_surface/st_KitSsi2Call.h"

#include "vuq_geometry/check/surface_shape/gm_CheckNbfCircularIso.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/it/itSrfCrv.h"
#include "nurbs/it/nfSetMMB.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <array>
#include <cstdio>
#include <memory>

using vuq::KitSsi2Option;
using vuq::KitSsi2RefSurface;
using vuq::KitSsi2SurfacePatch;

namespace {

enum : int { ST_RC_FAILED = 99 };

// The tree is repaired at most this many times; a tree that still changes
// after the last pass is kept as it is.
const int c_nMaxInconsistencyPass = 8;

// Lets a PatchPtr own the root from its creation on, so that a step failing later deletes it.
struct PatchDeleter {
    void operator()(KitSsi2SurfacePatch* p) const { delete p; }
};
using PatchPtr = std::unique_ptr<KitSsi2SurfacePatch, PatchDeleter>;

// Patch boxes for the intersections with the surface. Boxes already there
// (6) are kept; a table left half filled by a failure would answer wrongly
// later, so it goes.
void st_AttachMMB(const KitSsi2Option& zOption, NF_SURFACE* pzNbf)
{
    const ZB_TOL zTol = vuq::st_ZbTol(zOption.m_adTol);
    const int iRc = nfSetMMB(&zTol, pzNbf);
    if (iRc == 0)
        return;
    // The null test matters because the reference surface arrives here before anything else has
    // looked at it.
    if (iRc != 6 && pzNbf != nullptr)
        nfFreMMB(&pzNbf->mmbox);
    // A failure to attach boxes is not passed on. Its records are cleared and the subdivision
    // carries on without new boxes.
    erClear();
}

} // namespace

int int_Ssi2SubdivideNbf(const KitSsi2Option& zOption, NF_SURFACE* pzDivNbf, NF_SURFACE* pzRefNbf,
                         NF_SURFACE* pzTrimmedRefNbf, const vuq::KitSsi2UvPointList& vzUv1,
                         const vuq::KitSsi2UvPointList& vzUv2, KitSsi2SurfacePatch** ppzRoot)
{
    static const char* const acName = "int_Ssi2SubdivideNbf";
    return KXU_GUARD_RC(acName, static_cast<int>(ST_RC_FAILED), [&] {
        KXU_CHECK(ppzRoot != NULL);
        st_AttachMMB(zOption, pzRefNbf);
        if (pzTrimmedRefNbf != nullptr)
            st_AttachMMB(zOption, pzTrimmedRefNbf);

        bool abClosed[2] = {false, false};
        vuq::KitSsi2Util::GetNbfClosedFlags(zOption, pzDivNbf, abClosed);

        // The holder keeps the copy until the root takes it over, so it is freed if the spiral
        // check in between fails.
        na::SurfaceHolder zCopy;
        ST_KIT_SSI2_CALL(acName, "nfCpyNbf", nfCpyNbf(pzDivNbf, zCopy.Out()));
        KXU_CHECK(zCopy.Get() != NULL);

        int bSpiral = 0;
        int iSpiralDir = 0;
        ST_KIT_SSI2_CALL(acName, "gm_CheckNbfIsSpiralSurface",
                         gm_CheckNbfIsSpiralSurface(zOption.m_adTol, pzRefNbf, &bSpiral, &iSpiralDir));

        PatchPtr pzRoot(KitSsi2SurfacePatch::Create(zCopy.Release()));
        KitSsi2RefSurface zRef(zOption, pzRefNbf, pzTrimmedRefNbf, bSpiral != 0, true);

        // A closed surface is cut at 30 % and 70 % of its closed range
        // first, so that no patch meets itself across the seam.
        if (abClosed[0] || abClosed[1]) {
            // Corners 0 and 3 lie diagonally opposite, so this one pair gives the start and the
            // end of the range in both directions.
            const std::array<double, 2> adC0 = vuq::KitSsi2Util::GetNbfCornerUv(pzDivNbf, 0);
            const std::array<double, 2> adC3 = vuq::KitSsi2Util::GetNbfCornerUv(pzDivNbf, 3);
            for (int iDir = 0; iDir < 2; ++iDir) {
                if (!abClosed[iDir])
                    continue;
                const double a = adC0[static_cast<size_t>(iDir)];
                const double b = adC3[static_cast<size_t>(iDir)];
                // For a range from 0 to 1 the cuts fall at 0.3 and 0.7, for one from 2 to 12 at 5
                // and 9. Both calls start at the root; the second cut lands in the upper part left
                // by the first.
                pzRoot->SubdivideInDir(zOption, &zRef, iDir, 0.7 * a + 0.3 * b);
                pzRoot->SubdivideInDir(zOption, &zRef, iDir, 0.3 * a + 0.7 * b);
            }
        }

        // A known point cuts only near itself. With closed cuts at 0.3 and 0.7 both ways, (0.1,
        // 0.9) splits the piece [0, 0.3] x [0.7, 1] at u = 0.1 and then at v = 0.9.
        for (const vuq::KitSsi2UvPointList* pvzUv : {&vzUv1, &vzUv2})
            for (const std::pair<double, double>& zUv : *pvzUv)
                pzRoot->SubdivideAtUvLocally(zOption, &zRef, pzDivNbf, vuq::KitSsi2Uv{zUv.first, zUv.second});

        pzRoot->Subdivide(zOption, &zRef, false);

        // A pass that changes nothing ends the loop before its message, so the passes shown are
        // those that altered the tree, counted from 0.
        for (int iTry = 0; iTry < c_nMaxInconsistencyPass; ++iTry) {
            int nModified = 0;
            pzRoot->ModifyDividingInconsistency(zOption, &zRef, &nModified);
            if (nModified <= 0)
                break;
            if (ax_GetDebugLevel() >= 4) {
                char acText[128];
                std::snprintf(acText, sizeof acText, "(int_Ssi2SubdivideNbf)[try%ld]iNumModified=%ld",
                              static_cast<long>(iTry), static_cast<long>(nModified));
                ax_ShowMessageString(1, 4, acText);
            }
        }

        *ppzRoot = pzRoot.release();
        return 0;
    });
}

int int_Ssi2SubdivideNbfAndGetGraphEdges(const KitSsi2Option& zOption, NF_SURFACE* pzDivNbf, NF_SURFACE* pzRefNbf,
                                         const vuq::KitSsi2UvPointList& vzUv1, const vuq::KitSsi2UvPointList& vzUv2,
                                         vuq::KitSsi2EdgeList* pvpzEdge)
{
    static const char* const acName = "int_Ssi2SubdivideNbfAndGetGraphEdges";
    return KXU_GUARD_RC(acName, static_cast<int>(ST_RC_FAILED), [&] {
        KXU_CHECK(pvpzEdge != NULL);
        int iUPole = 0;
        int iVPole = 0;
        ST_KIT_SSI2_CALL(acName, "gm_CheckNbfPole", gm_CheckNbfPole(zOption.m_adTol, pzRefNbf, &iUPole, &iVPole));
        na::SurfaceHolder zTrimmed;
        // Without a pole zTrimmed stays empty and its null is handed on, which the tree function
        // takes as no trimmed surface.
        if (iUPole != 0 || iVPole != 0) {
            const ZB_TOL zTol = vuq::st_ZbTol(zOption.m_adTol);
            int iTrimmed = 0;
            ST_KIT_SSI2_CALL(acName, "itTrimNbfNearPole",
                             itTrimNbfNearPole(&zTol, pzRefNbf, iUPole, iVPole, &iTrimmed, zTrimmed.Out()));
        }

        KitSsi2SurfacePatch* pzRootOut = nullptr;
        ST_KIT_SSI2_CALL(acName, "int_Ssi2SubdivideNbf",
                         int_Ssi2SubdivideNbf(zOption, pzDivNbf, pzRefNbf, zTrimmed.Get(), vzUv1, vzUv2, &pzRootOut));
        // Owned at once, so the tree goes away when the edges have been taken or if making the
        // graph fails.
        PatchPtr pzRoot(pzRootOut);

        vuq::KitSsi2Graph zGraph;
        pzRoot->MakeIntersectionGraph(&zGraph);
        *pvpzEdge = zGraph.m_vpzEdge;
        return 0;
    });
}
