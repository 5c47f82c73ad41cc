/*
 * Settles which axis a face counts for when its normal lies between axes. One path works on the
 * whole body: it sorts the faces into lists of ambiguous normals and then turns the planes of each
 * list to one fixed axis. The other path works on the sample points of a single face, held in
 * classes by axis and sign, and moves points between those classes. Both first ask for the common
 * axis of the face's cones. The body path skips faces whose cones are all walls, while the point
 * path uses the same answer to choose the direction in which points move.
 */
#include "vuq_simplify/cuboid_approximation/faces_features/KspACAmbiguousNormals.h"

#include "vuq_simplify/cuboid_approximation/faces_features/KspACSFaceChecks.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_DivideConeByLocation.h"
#include "vuq_simplify/cuboid_approximation/sface_planes/KspACSFacePlaneData.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <cmath>

namespace {

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";
const double ST_DEG2RAD = 0.017453292519943295;

// Turns a non-zero return code into a raise, so the steps inside the guarded lambdas need no
// return path of their own.
void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

} // namespace

int st_AdjustPlaneWithAmbiguousNormalAllInBody(_AX_BODY*, int nSFace, AX_ELEMENT* const* apzSFace,
                                               const SP_APPROXIMATE_CUBOID_OPTION* pzOpt)
{
    const char* const acName = "st_AdjustPlaneWithAmbiguousNormalAllInBody";
    return KxuLogReturn(acName, 99, ST_FILE, __LINE__, [&] {
        // A null array is accepted when the count is zero or less; the lists then stay empty and
        // nothing is adjusted.
        AX_CHECK(nSFace <= 0 || apzSFace != nullptr);
        // Filled over all faces before the first plane is changed, so no adjustment can influence
        // how a later face is sorted.
        std::vector<AX_ELEMENT*> avPair[6], avDiagonal[4];
        for (int i = 0; i < nSFace; ++i) {
            // The walls of cones take their axes from their own
            // samples: a cone leaning about 45 degrees has a normal near a
            // bisector everywhere, and the lists below would turn some of
            // its walls into treads among walls.
            int ePrior = -1;
            bool bAllWalls = false;
            // A failed query only warns, and the face still goes through the check below; skipping
            // needs a successful answer.
            if (const int iRc = st_GetConePriorAxisOfSFace(apzSFace[i], &ePrior, &bAllWalls))
                ax_Warn(acName, iRc, "st_GetConePriorAxisOfSFace");
            else if (bAllWalls)
                continue;
            const int iRc = st_CheckSFaceAmbiguousNormal(apzSFace[i], avPair, avDiagonal);
            if (iRc != 0)
                ax_Warn(acName, iRc, "st_CheckSFaceAmbiguousNormal");
        }
        // A normal weakest along one axis lies between the two others; the
        // later of them in cyclic order wins.
        const int aeAxisOfPair[6] = {1, 1, 2, 2, 0, 0};
        // A list that fails is logged and the next one is still handled, so the function returns 0
        // even when some faces kept their old normal.
        auto adjust = [&](const std::vector<AX_ELEMENT*>& v, int eAxis) {
            const int iRc = st_AdjustAmbiguousNormalOneDirection(pzOpt, v, eAxis);
            if (iRc != 0)
                ax_Warn(acName, iRc, "st_AdjustAmbiguousNormalOneDirection");
        };
        // Lists 0 and 1 go to axis 1, lists 2 and 3 to axis 2, lists 4 and 5 to axis 0. The table
        // must keep the order in which the check fills the lists.
        for (int k = 0; k < 6; ++k)
            adjust(avPair[k], aeAxisOfPair[k]);
        // The diagonal lists have no pair to choose from, so all of them go to axis 0.
        for (const std::vector<AX_ELEMENT*>& v : avDiagonal)
            adjust(v, 0);
        return 0;
    });
}

int st_AdjustAmbiguousNormalOneDirection(const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                         const std::vector<AX_ELEMENT*>& vSFace, int eAxis)
{
    const char* const acName = "st_AdjustAmbiguousNormalOneDirection";
    return KxuLogReturn(acName, 99, ST_FILE, __LINE__, [&] {
        for (AX_ELEMENT* pzSFace : vSFace) {
            int eOwn = -1, iSign = 0;
            // A face whose plane data cannot be read ends the whole list, whereas a failed change
            // below only warns and goes on with the next face.
            Must(st_GetSFacePlaneData(pzSFace, nullptr, nullptr, &eOwn, &iSign), "st_GetSFacePlaneData");
            // A face already on the wanted axis keeps its plane, whatever its sign.
            if (eOwn == eAxis)
                continue;
            const int iRc = st_ModifySFacePlaneNormal(pzOpt, pzSFace, eAxis);
            if (iRc != 0)
                ax_Warn(acName, iRc, "st_ModifySFacePlaneNormal");
        }
        return 0;
    });
}

namespace vuq {

void st_MovePointsToPriorAxis(int ePrior, double dTheta, ST_PLANE_CALC_DATA aClass[6])
{
    ST_PLANE_CALC_DATA* apzPrior[2] = {nullptr, nullptr}; // sign +1, -1
    for (int i = 0; i < ST_PLANE_CALC_CLASS_COUNT; ++i)
        if (aClass[i].m_eAxis == ePrior)
            apzPrior[aClass[i].m_iSign == 1 ? 0 : 1] = &aClass[i];
    // Both signs of the prior axis need a class to receive points; if either is missing, all
    // classes stay as they are.
    if (apzPrior[0] == nullptr || apzPrior[1] == nullptr)
        return;
    const double dFactor = 1.0 - std::tan(dTheta);
    for (int i = 0; i < ST_PLANE_CALC_CLASS_COUNT; ++i) {
        ST_PLANE_CALC_DATA& z = aClass[i];
        // Skipping the prior classes also keeps the receiving vector apart from the one being
        // walked, so the push_back cannot invalidate the loop.
        if (z.m_eAxis == ePrior)
            continue;
        ST_PLANE_CALC_DATA& zTo = *apzPrior[z.m_iSign == 1 ? 0 : 1];
        std::vector<ST_SAMPLE_POINT> vStay;
        for (const ST_SAMPLE_POINT& p : z.m_vecPoint) {
            const double nP = std::fabs(p.m_adNormal[ePrior]);
            if (nP > nP * dFactor)
                zTo.m_vecPoint.push_back(p);
            else
                vStay.push_back(p);
        }
        z.m_vecPoint.swap(vStay);
    }
}

// Empties the classes of the prior axis and deals their points out to the two other axes, by the
// larger normal component there.
void st_MovePointsAcrossPriorAxis(int ePrior, ST_PLANE_CALC_DATA aClass[6])
{
    if (ePrior < 0 || ePrior > 2)
        return;
    // Collected from both signs first, so the classes are emptied before any point is dealt out.
    std::vector<ST_SAMPLE_POINT> vMove;
    for (int i = 0; i < ST_PLANE_CALC_CLASS_COUNT; ++i)
        if (aClass[i].m_eAxis == ePrior) {
            vMove.insert(vMove.end(), aClass[i].m_vecPoint.begin(), aClass[i].m_vecPoint.end());
            aClass[i].m_vecPoint.clear();
        }
    const int eA = (ePrior + 1) % 3, eB = (ePrior + 2) % 3;
    for (const ST_SAMPLE_POINT& p : vMove) {
        // With prior axis 2, eA is 0 and eB is 1: a normal (0.5, -0.6, 0.62) goes to axis 1 with
        // sign -1. Equal components go to eA, and a zero component counts as positive.
        const int e = std::fabs(p.m_adNormal[eB]) > std::fabs(p.m_adNormal[eA]) ? eB : eA;
        const int iSign = p.m_adNormal[e] < 0.0 ? -1 : 1;
        // Relies on a class for each sign of the two other axes, since the point has already left
        // its old class.
        for (int i = 0; i < ST_PLANE_CALC_CLASS_COUNT; ++i)
            if (aClass[i].m_eAxis == e && aClass[i].m_iSign == iSign) {
                aClass[i].m_vecPoint.push_back(p);
                break;
            }
    }
}

} // namespace vuq

// Gives the one axis shared by all cones of the face, and whether each of these cones is made of
// walls. Without a cone, or with cones on different axes, it still returns 0, with -1 and false as
// the answer.
int st_GetConePriorAxisOfSFace(AX_ELEMENT* pzSFace, int* pePrior, bool* pbAllWalls)
{
    return KxuLogReturn("st_GetConePriorAxisOfSFace", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(pePrior != nullptr && pbAllWalls != nullptr);
        *pePrior = -1;
        *pbAllWalls = false;
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        int* aeDir = nullptr;
        const int iRc = ax_GetSFaceAllFace(pzSFace, &nFace, &apzFace, &aeDir);
        void* pvDir = aeDir;
        // The directions are not needed. Both arrays are dealt with before the return code is
        // checked, so a failure does not leave them behind.
        ax_free(&pvDir);
        const std::vector<AX_ELEMENT*> vFace = st_Take(nFace, apzFace);
        Must(iRc, "ax_GetSFaceAllFace");
        int ePrior = -1;
        int nCone = 0, nWalls = 0;
        for (AX_ELEMENT* pzFace : vFace) {
            NF_SURFACE* pzSurf = nullptr;
            Must(ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf), "ax_GetFaceSurfGeometryPtr");
            int iType = 0;
            Must(ac_GetNbfType(pzSurf, &iType), "ac_GetNbfType");
            if (iType != 3)
                continue;
            double adAxis[3];
            Must(st_GetRotationAxisOfNbf(pzSurf, adAxis, nullptr), "st_GetRotationAxisOfNbf");
            const int e = st_GetPrimaryDirectionOfVector(adAxis);
            ++nCone;
            if (st_IsConeOfWalls(pzSurf))
                ++nWalls;
            // The first cone sets the axis and a later one that differs ends the search: axes 2,
            // 2, 0 give -1, not the majority's 2. The outputs are written only after the loop, so
            // they still hold their defaults here.
            if (ePrior < 0)
                ePrior = e;
            else if (e != ePrior)
                return 0;
        }
        *pePrior = ePrior;
        *pbAllWalls = ePrior >= 0 && nWalls == nCone;
        return 0;
    });
}

int st_AdjustAmbiguousPointsNormalOnSFaceWithPriorDirection(AX_ELEMENT* pzSFace, vuq::ST_PLANE_CALC_DATA aClass[6])
{
    return KxuLogReturn("st_AdjustAmbiguousPointsNormalOnSFaceWithPriorDirection", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(aClass != nullptr);
        int ePrior = -1;
        bool bAllWalls = false;
        Must(st_GetConePriorAxisOfSFace(pzSFace, &ePrior, &bAllWalls), "st_GetConePriorAxisOfSFace");
        // No common cone axis: the classes stay as they are.
        if (ePrior < 0)
            return 0;
        // A cone of walls leaning onto its axis would become one tread per
        // ring whose walls no step makes round the axis.
        if (bAllWalls) {
            vuq::st_MovePointsAcrossPriorAxis(ePrior, aClass);
            return 0;
        }
        double dTolDeg = 0.0;
        // The tolerance is taken as degrees and handed on in radians, so 1 becomes about 0.01745.
        Must(ax_GetTolByIndex(3, &dTolDeg), "ax_GetTolByIndex");
        vuq::st_MovePointsToPriorAxis(ePrior, dTolDeg * ST_DEG2RAD, aClass);
        return 0;
    });
}
