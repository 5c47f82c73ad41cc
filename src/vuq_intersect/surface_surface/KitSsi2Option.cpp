#include "vuq_intersect/surface_surface/KitSsi2Option.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <cmath>

namespace vuq {

namespace {

constexpr double c_dDegToRad = 0.017453292519943295;
// The angle tolerance a model starts with, for intersections run without a
// current model.
constexpr double c_dInitialAngleTolDeg = 3.0;

} // namespace

KitSsi2Option::KitSsi2Option(const double adTolIn[3], double dTol)
    : m_adTol{0.0, 0.0, 0.0}, m_dTol(dTol), m_dTolAngleDeg(0.0), m_dTanTolAngle(0.0)
{
    static const char* const acName = "KitSsi2Option::KitSsi2Option";
    KXU_GUARD(acName, [&] {
        KXU_ASSERT(adTolIn != nullptr);
        m_adTol[0] = adTolIn[0];
        m_adTol[1] = adTolIn[1];
        m_adTol[2] = adTolIn[2];
        const int iRc = ax_GetModel() != nullptr ? ax_GetTolByIndex(3, &m_dTolAngleDeg) : 0;
        if (ax_GetModel() == nullptr)
            m_dTolAngleDeg = c_dInitialAngleTolDeg;
        if (iRc != 0) {
            KxuErrorLog::ErrorPush(acName, iRc, "ax_GetTolByIndex", __FILE__, __LINE__);
            throw KxuRuntimeErrorWithMsg("ax_GetTolByIndex", __FILE__, __LINE__);
        }
        KXU_ASSERT(m_dTolAngleDeg >= adTolIn[1]);
        // The steps compare tangents of angles: at 90 degrees and beyond
        // (or at none) the tangent no longer orders them.
        KXU_ASSERT(m_dTolAngleDeg > 0.0 && m_dTolAngleDeg < 90.0);
        m_dTanTolAngle = std::tan(m_dTolAngleDeg * c_dDegToRad);
    });
}

} // namespace vuq
