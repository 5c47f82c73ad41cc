#include "vuq_uv/ax_mkuvcv.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/uv/uvMkPCrv.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_tolerance.h"

namespace {

// The thread's NURBS tolerance block as it was, put back on every path
// (whole: the setter derives the parameter, pole and seam tolerances, and
// may refuse a block that it did not set itself).
class st_KeepNurbsTol {
public:
    st_KeepNurbsTol() : m_pz(zbGetThreadContext())
    {
        m_zTol = m_pz->zTol;
        m_adMore[0] = m_pz->prmtol;
        m_adMore[1] = m_pz->zerotol;
        m_adMore[2] = m_pz->poletol;
        m_adMore[3] = m_pz->seamtol;
    }
    ~st_KeepNurbsTol()
    {
        m_pz->zTol = m_zTol;
        m_pz->prmtol = m_adMore[0];
        m_pz->zerotol = m_adMore[1];
        m_pz->poletol = m_adMore[2];
        m_pz->seamtol = m_adMore[3];
    }
    st_KeepNurbsTol(const st_KeepNurbsTol&) = delete;
    st_KeepNurbsTol& operator=(const st_KeepNurbsTol&) = delete;

private:
    ZB_THREAD_CONTEXT* m_pz;
    ZB_TOL m_zTol;
    double m_adMore[4];
};

} // namespace

int ax_BoundaryCodeOfFlag(int iBoundaryFlag)
{
    switch (iBoundaryFlag) {
    case 1:
        return 3;
    case 2:
        return 4;
    case 3:
        return 1;
    case 4:
        return 2;
    case -1:
    case 0:
    case 11:
    case 12:
    case 13:
    case 14:
        return 0;
    default:
        return -1;
    }
}

int ax_mkuvcv(const double adTol[3], double dTol, int iBoundaryFlag, const NW_CURVE* pz3D,
              const NF_SURFACE* pzSurface, NW_CURVE** ppz2D, double* pdGap, int* piSeam)
{
    static const char* const acName = "ax_mkuvcv";
    if (adTol == nullptr || pz3D == nullptr || pzSurface == nullptr || ppz2D == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    const st_KeepNurbsTol zKeep;
    const double adPair[2] = {adTol[0], adTol[1]};
    if (nfSetTol(adPair, dTol > 0.0 ? dTol : adTol[2]) != 0)
        return ax_Fail(acName, AX_MKUVCV_RC_TOLERANCE, "nfSetTol");
    const int iCode = ax_BoundaryCodeOfFlag(iBoundaryFlag);
    if (iCode < 0)
        return ax_Fail(acName, 1, "Illegal input for boundary flag.");
    if (const int iRc = uvMkPCrv(pzSurface, pz3D, iCode, ppz2D, pdGap, nullptr, piSeam))
        return ax_Fail(acName, iRc, "uvMkPCrv");
    return 0;
}
