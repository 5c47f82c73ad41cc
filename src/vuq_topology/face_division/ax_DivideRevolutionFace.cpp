/*
 * Turns the findings of the revolution check, namely the surface type, rotation direction and two
 * sweep angles, into one or two rounds of division. The first round cuts by the sweep about the
 * axis. For a torus with a known direction, all its pieces then go through a second round in the
 * other parameter. The current array stays in a holder between the rounds, and the outputs are
 * filled only after the last round has succeeded.
 */
#include "vuq_topology/face_division/ax_DivideRevolutionFace.h"

#include "vuq_topology/face_division/ax_CheckRevolutionFace.h"
#include "vuq_topology/face_division/ax_DivideRotationalFace.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_types.h"

#include <cmath>

namespace {

constexpr int AX_RC_INTERNAL = 99;
constexpr double ST_TWO_PI = 6.283185307179586;

// Frees the array it holds unless it was handed on.
class st_FaceArray {
public:
    st_FaceArray() = default;
    ~st_FaceArray() { Reset(nullptr); }
    st_FaceArray(const st_FaceArray&) = delete;
    st_FaceArray& operator=(const st_FaceArray&) = delete;
    // Frees the held array before taking the new one, so the pointer passed in must not be the one
    // already held. Only the array is freed, not the faces it lists.
    void Reset(AX_ELEMENT** ap)
    {
        void* pv = m_ap;
        ax_free(&pv);
        m_ap = ap;
    }
    AX_ELEMENT** Get() const { return m_ap; }
    // The caller owns the array from here on, and the destructor has nothing left to free.
    AX_ELEMENT** Release()
    {
        AX_ELEMENT** ap = m_ap;
        m_ap = nullptr;
        return ap;
    }

private:
    AX_ELEMENT** m_ap = nullptr;
};

} // namespace

int ax_DivideRevolutionFace(AX_ELEMENT* pzFace, double dAngleLimit, int* pnFace, AX_ELEMENT*** pppzFace,
                            int* pbDivided)
{
    static const char* const acName = "ax_DivideRevolutionFace";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (pnFace != nullptr)
            *pnFace = 0;
        if (pppzFace != nullptr)
            *pppzFace = nullptr;
        if (pbDivided != nullptr)
            *pbDivided = 0;
        // Written as a negated range test because comparisons with a NaN are false, so a NaN is
        // rejected too.
        if (!(dAngleLimit >= 0.0 && dAngleLimit <= ST_TWO_PI))
            return ax_Fail(acName, 1, "Invalid Angle Limit");
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 2, "ax_GetTol");

        int bRevolution = 0, iType = -1, iRotation = -1;
        double adAngle[2] = {0.0, 0.0};
        const int iCheck = ax_CheckRevolutionFace(pzFace, &bRevolution, &iType, &iRotation, adAngle);
        // Has to come before the general test, which would turn this nonzero code into failure 11.
        if (iCheck == AX_RC_INTERNAL) {
            ax_Warn(acName, iCheck, "ax_CheckRevolutionFace");
            return 0;
        }
        if (iCheck != 0)
            return ax_Fail(acName, 11, "ax_CheckRevolutionFace");
        if (bRevolution == 0)
            return 0;

        // Round the axis.
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        st_FaceArray zFaces;
        const int iRc = ax_DivideRotationalFace(pzFace, dAngleLimit, iRotation, adAngle[0], &nFace, &apzFace, nullptr);
        // Taken over before the result is tested, so an array that comes with a failure is freed
        // too.
        zFaces.Reset(apzFace);
        if (iRc != 0 || nFace == 0)
            return ax_Fail(acName, 21, "ax_DivideRotationalFace");

        // Round the tube of a torus whose rotation runs in u or v; the
        // pieces made round the axis are the result either way.
        if (iType == NF_TYPE_TORUS && (iRotation == 0 || iRotation == 1)) {
            int nTube = 0;
            AX_ELEMENT** apzTube = nullptr;
            // The tube runs in the other parameter, hence the swapped direction. A patch of 1.5 pi
            // about the axis and pi about the tube, with a limit of pi / 2, gives 3 pieces first
            // and 2 from each of them here, 6 in all.
            const int iTube = ax_DivideRotationalFace2(nFace, zFaces.Get(), dAngleLimit, iRotation == 0 ? 1 : 0,
                                                       adAngle[1], &nTube, &apzTube, nullptr);
            st_FaceArray zTube;
            zTube.Reset(apzTube);
            if (iTube != 0 || nTube == 0)
                return ax_Fail(acName, 31, "ax_DivideRotationalFace2");
            nFace = nTube;
            // Frees the first round's array; the second round's array takes its place.
            zFaces.Reset(zTube.Release());
        }

        if (pnFace != nullptr)
            *pnFace = nFace;
        // If the caller did not ask for the array, it stays in the holder and is freed on return.
        if (pppzFace != nullptr)
            *pppzFace = zFaces.Release();
        if (pbDivided != nullptr)
            *pbDivided = nFace > 1 ? 1 : 0;
        return 0;
    });
}
