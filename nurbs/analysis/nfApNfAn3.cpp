/*
 * Tries to recognise a surface as a plane, then as a surface of revolution, then as a tabulated
 * cylinder, and stops at the first match. Each attempt is optional and writes its form record into
 * one shared holder. Outputs are written only after the attempts finish, so a failure leaves them
 * unchanged and the holder frees whatever it has.
 */
#include "nurbs/analysis/nfApNfAn3.h"

#include "nurbs/analysis/na_vec.h"
#include "nurbs/analysis/nfApNfPl.h"
#include "nurbs/analysis/nfApNfRv.h"
#include "nurbs/analysis/nfApNfTc.h"
#include "nurbs/zb/zb_forms.h"

using namespace na;

namespace {

const char* const kName = "nfApNfAn";

// The form record found so far, freed unless it is handed out.
class FormHolder {
public:
    FormHolder() = default;
    FormHolder(const FormHolder&) = delete;
    FormHolder& operator=(const FormHolder&) = delete;
    ~FormHolder() { nfFreGeo(&m_p); }
    void** Out() { return &m_p; }
    void* Release()
    {
        // Emptying the holder keeps the destructor from freeing a record that now belongs to the
        // caller.
        void* p = m_p;
        m_p = nullptr;
        return p;
    }

private:
    void* m_p = nullptr;
};

} // namespace

extern "C" int nfApNfAn3(const ZB_TOL* pzTol, double dTol, NF_SURFACE* pzSrf, int bUniform, int bTryPlane,
                         int bTryRevolution, int bTryTabCyl, int* piType, void** ppForm, int* piDir, int* piNrmDir)
{
    if (pzSrf == nullptr)
        return zb::Fail(kName, 1, "illegal inputs ( surfp )");
    if (piType == nullptr)
        return zb::Fail(kName, 2, "illegal inputs ( type )");
    // -1 stands for nothing recognised, which is still a successful return; a plane also leaves
    // both directions at -1.
    int iType = -1, iDir = -1, iNrmDir = -1;
    FormHolder zForm;
    if (bTryPlane) {
        int bYes = 0;
        if (nfApNfPl(pzTol, dTol, pzSrf, &bYes, reinterpret_cast<NF_PLANE**>(zForm.Out())) != 0)
            return zb::Fail(kName, 3, "nfApNfPl");
        if (bYes)
            iType = NF_TYPE_PLANE;
    }
    if (iType == -1 && bTryRevolution) {
        int bYes = 0, iRevType = -1;
        if (nfApNfRv2(pzTol, dTol, pzSrf, bUniform, &bYes, &iRevType, zForm.Out(), &iDir, &iNrmDir) != 0)
            return zb::Fail(kName, 5, "nfApNfRv");
        // Directions left by an unsuccessful attempt are reset, so they cannot be reported with a
        // tabulated cylinder or with no match.
        if (bYes)
            iType = iRevType;
        else
            iDir = iNrmDir = -1;
    }
    if (iType == -1 && bTryTabCyl) {
        int bYes = 0;
        if (nfApNfTc(pzTol, dTol, pzSrf, &bYes, reinterpret_cast<NF_TABCYL**>(zForm.Out()), &iDir) != 0)
            return zb::Fail(kName, 4, "nfApNfTc");
        if (bYes)
            iType = NF_TYPE_TABCYL;
    }
    *piType = iType;
    // Without ppForm the record stays in the holder and is freed on return, so a caller may ask
    // for the type alone.
    if (ppForm != nullptr)
        *ppForm = zForm.Release();
    Put(piDir, iDir);
    Put(piNrmDir, iNrmDir);
    return 0;
}
