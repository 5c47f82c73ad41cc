/*
 * Searches the current model for a body placed off the identity under an assembly that bears the
 * body's name. The model-wide function lists the bodies and asks the per-body function about one
 * after another; that one goes from the body's instances to their parent assemblies. Names are
 * compared before matrices, so a matrix is read only after a name match. The first hit ends both
 * loops, and a failing call ends the search with a code.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/ax_CheckLowestAssemblyToDuruzar.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_topology/face_shell_check/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

const int ST_NAME_SIZE = 80;
const double ST_IDENTITY_TOLERANCE = 1e-12;

// ASCII letters only, bytes compared unsigned.
bool st_SameName(const char* acA, const char* acB, bool bIgnoreCase)
{
    if (!bIgnoreCase)
        return std::strcmp(acA, acB) == 0;
    // Both bytes are folded before the test, so "Part" and "pART" agree. A name that is the
    // beginning of the other differs at its own zero byte, so the loop does not run past either
    // end.
    for (;; ++acA, ++acB) {
        unsigned char a = static_cast<unsigned char>(*acA), b = static_cast<unsigned char>(*acB);
        if (a >= 'A' && a <= 'Z')
            a = static_cast<unsigned char>(a - 'A' + 'a');
        if (b >= 'A' && b <= 'Z')
            b = static_cast<unsigned char>(b - 'A' + 'a');
        if (a != b)
            return false;
        if (a == 0)
            return true;
    }
}

bool st_IsIdentity(const double adMatrix[16])
{
    // The multiples of 5 in this range, 0, 5, 10 and 15, are the diagonal in row order and in
    // column order alike.
    for (int i = 0; i < 16; ++i)
        if (std::fabs(adMatrix[i] - (i % 5 == 0 ? 1.0 : 0.0)) > ST_IDENTITY_TOLERANCE)
            return false;
    return true;
}

}  // namespace

int st_CheckLowestAssemblyAboveBody(_AX_BODY* pzBody, int bIgnoreCase, int* pbFound)
{
    static const char* const NAME = "st_CheckLowestAssemblyAboveBody";
    if (pbFound == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbFound = 0;
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    const int iRc = ax_GetBodyInstances(pzBody, &n, &ppz);
    const std::vector<AX_ELEMENT*> vpzInstance = st_Take(n, ppz);
    if (iRc != 0)
        return ax_Fail(NAME, 11, "ax_GetBodyInstances");
    if (vpzInstance.empty())
        return 0;
    char acBody[ST_NAME_SIZE] = {0};
    if (ax_GetBodyName(pzBody, acBody) != 0)
        return ax_Fail(NAME, 12, "ax_GetBodyName");
    for (AX_ELEMENT* pzInstance : vpzInstance) {
        AX_ELEMENT* pzParent = nullptr;
        if (ax_GetInstanceParent(pzInstance, &pzParent) != 0)
            return ax_Fail(NAME, 21, "ax_GetInstanceParent");
        // Without a parent there is no assembly name to compare.
        if (pzParent == nullptr)
            continue;
        char acParent[ST_NAME_SIZE] = {0};
        if (ax_GetAssemblyName(reinterpret_cast<_AX_ASSEMBLY*>(pzParent), acParent) != 0)
            return ax_Fail(NAME, 22, "ax_GetAssemblyName");
        if (!st_SameName(acParent, acBody, bIgnoreCase != 0))
            continue;
        double adMatrix[16];
        if (ax_GetInstanceMatrix44(pzInstance, adMatrix) != 0)
            return ax_Fail(NAME, 23, "ax_GetInstanceMatrix44");
        // One such placement settles the answer; a matching name at the identity lets the loop go
        // on to the body's next instance.
        if (!st_IsIdentity(adMatrix)) {
            *pbFound = 1;
            return 0;
        }
    }
    return 0;
}

int ax_CheckLowestAssemblyToDuruzar(int bIgnoreCase, int* pbFound)
{
    static const char* const NAME = "ax_CheckLowestAssemblyToDuruzar";
    if (pbFound == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbFound = 0;
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    const int iRc = ax_GetModelAllBody(ax_GetModel(), &n, &ppz);
    const std::vector<AX_ELEMENT*> vpzBody = st_Take(n, ppz);
    if (iRc != 0)
        return ax_Fail(NAME, 21, "ax_GetModelAllBody");
    for (AX_ELEMENT* pzBody : vpzBody) {
        // The per-body function resets *pbFound on entry, so a 1 seen below comes from this body.
        if (st_CheckLowestAssemblyAboveBody(reinterpret_cast<_AX_BODY*>(pzBody), bIgnoreCase, pbFound) != 0)
            return ax_Fail(NAME, 31, "st_CheckLowestAssemblyAboveBody");
        if (*pbFound != 0)
            return 0;
    }
    return 0;
}
