#include "vuq_simplify/boss_rib/recognition/sp_CollectConcentricFacesByAxis.h"

#include "vuq_simplify/boss_rib/recognition/st_CalcFaceAxisData.h"

#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <vector>

using namespace vuq_private_sp_CheckBoss_cpp;

int sp_CollectConcentricFacesByAxis(const double adTol[3], double dDistTol, double dAngleTol,
                                    const double adAxisPoint[3], const double adAxisDir[3], int nType,
                                    const int* aiType, int nFace, AX_ELEMENT* const* apzFace,
                                    int* pnConcentricFace, AX_ELEMENT*** ppzConcentricFace)
{
    static const char* const acName = "sp_CollectConcentricFacesByAxis";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        KXU_CHECK(pnConcentricFace != 0);
        KXU_CHECK(adTol != nullptr && adAxisPoint != nullptr && adAxisDir != nullptr);
        KXU_CHECK(nFace >= 0 && (nFace == 0 || apzFace != nullptr));
        st_AxisData zReference(adTol[1], adAxisPoint, adAxisDir);
        for (int i = 0; i < nFace; ++i)
            zReference.UpdateFaceRange(apzFace[i]);
        std::vector<AX_ELEMENT*> vFound;
        for (int i = 0; i < nFace; ++i) {
            st_AxisData zFace;
            const int iRc = st_CalcFaceAxisData(adTol, dDistTol, apzFace[i], true, nType, aiType, &zFace);
            if (iRc < 0)
                continue;
            if (iRc > 0)
                throw KxuRuntimeErrorWithMsg("st_CalcFaceAxisData", __FILE__, __LINE__);
            if (zReference.IsSameAxis(dDistTol, adTol[1], dAngleTol, zFace))
                vFound.push_back(apzFace[i]);
        }
        AX_ELEMENT** apzOut = nullptr;
        if (ppzConcentricFace != nullptr && !vFound.empty()) {
            void* pv = nullptr;
            if (ax_calloc(vFound.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                throw KxuRuntimeErrorWithMsg("ax_calloc", __FILE__, __LINE__);
            apzOut = static_cast<AX_ELEMENT**>(pv);
            for (size_t k = 0; k < vFound.size(); ++k)
                apzOut[k] = vFound[k];
        }
        *pnConcentricFace = static_cast<int>(vFound.size());
        if (ppzConcentricFace != nullptr)
            *ppzConcentricFace = apzOut;
        return 0;
    });
}
