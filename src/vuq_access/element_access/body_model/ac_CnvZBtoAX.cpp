#include "vuq_access/element_access/body_model/ac_CnvZBtoAX.h"

#include "nurbs/zb/er_stack.h"

#include <cstddef>

namespace {

struct CodePair {
    int iFrom;
    int iTo;
};

// What a member pushes when it refuses: the null-output text (null: no
// record) and the unknown-code text.
struct Reports {
    const char* acNull;
    const char* acUnknown;
    bool bRecords;
};

constexpr Reports WITH_RECORDS(const char* acUnknown)
{
    return Reports{"NULL pointer", acUnknown, true};
}
constexpr Reports NO_RECORDS{nullptr, nullptr, false};

template <size_t N>
int Convert(const char* acName, const CodePair (&azTable)[N], const Reports& zReports, int iCode, int* piOut)
{
    if (piOut == nullptr) {
        if (zReports.acNull != nullptr)
            erPush(acName, 1, zReports.acNull);
        return 1;
    }
    for (const CodePair& z : azTable) {
        if (z.iFrom == iCode) {
            *piOut = z.iTo;
            return 0;
        }
    }
    if (zReports.bRecords)
        erPush(acName, 2, zReports.acUnknown);
    return 2;
}

constexpr CodePair s_azCurveType[] = {{0, 1}, {2, 1}, {-1, 1}, {1, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}};
constexpr CodePair s_azSurfaceType[] = {{0, 1}, {9, 1}, {-1, 1}, {1, 2}, {8, 2}, {2, 4},
                                        {3, 5}, {4, 3}, {5, 6},  {6, 7}, {7, 8}};
constexpr CodePair s_azClosed[] = {{0, 0}, {1, 1}, {2, 2}, {-1, -1}};
constexpr CodePair s_azPlanar[] = {{0, 0}, {-1, 0}, {1, 1}};
constexpr CodePair s_azPole[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {-1, -1}};
constexpr CodePair s_azRational[] = {{0, 0}, {1, 1}, {-1, 1}};
constexpr CodePair s_azRotDirToAx[] = {{0, 1}, {1, 2}, {-1, -1}};
constexpr CodePair s_azRotDirToZb[] = {{1, 0}, {2, 1}, {-1, -1}};

} // namespace

int ac_CnvTypZBtoAX(int iCode, int* piOut)
{
    return Convert("ac_CnvTypZBtoAX", s_azCurveType, WITH_RECORDS("type"), iCode, piOut);
}

int ac_CnvSrfTypZBtoAX(int iCode, int* piOut)
{
    return Convert("ac_CnvSrfTypZBtoAX", s_azSurfaceType, WITH_RECORDS("type"), iCode, piOut);
}

int ac_CnvClsZBtoAX(int iCode, int* piOut)
{
    return Convert("ac_CnvClsZBtoAX", s_azClosed, WITH_RECORDS("clsflg"), iCode, piOut);
}

int ac_CnvPlnZBtoAX(int iCode, int* piOut)
{
    return Convert("ac_CnvPlnZBtoAX", s_azPlanar, Reports{nullptr, "polflg", true}, iCode, piOut);
}

int ac_CnvPolZBtoAX(int iCode, int* piOut)
{
    return Convert("ac_CnvPolZBtoAX", s_azPole, WITH_RECORDS("polflg"), iCode, piOut);
}

int ac_CnvRatZBtoAX(int iCode, int* piOut)
{
    return Convert("ac_CnvRatZBtoAX", s_azRational, WITH_RECORDS("ratflg"), iCode, piOut);
}

int ac_CnvRotDirZBtoAX(int iCode, int* piOut)
{
    return Convert("ac_CnvRotDirZBtoAX", s_azRotDirToAx, NO_RECORDS, iCode, piOut);
}

int ac_CnvRotDirAXtoZB(int iCode, int* piOut)
{
    return Convert("ac_CnvRotDirAXtoZB", s_azRotDirToZb, NO_RECORDS, iCode, piOut);
}
