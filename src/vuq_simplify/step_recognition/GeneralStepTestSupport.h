// Test support of general-step recognition: the S-brep of a fixture body
// and the STEdges of a wall SFace by what lies beyond them, general steps
// read back as face sets.
#ifndef GENERAL_STEP_TEST_SUPPORT_H
#define GENERAL_STEP_TEST_SUPPORT_H

#include "vuq_simplify/step_recognition/StepFixturesTestSupport.h"

#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"
#include "vuq_simplify/step_recognition/sp_GetInfoStepAttr.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace steptest {

// Copies the array into a vector and frees it, so the caller must not use its own pointer
// afterwards.
inline std::vector<AX_ELEMENT*> TakeArray(int n, AX_ELEMENT** apz)
{
    // A null array or a count of 0 or less gives an empty range instead of a read past the end.
    std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr && n > 0 ? n : 0));
    void* pv = apz;
    ax_free(&pv);
    return v;
}

inline AX_ELEMENT* BodyElement(const BuiltBody& z) { return reinterpret_cast<AX_ELEMENT*>(z.pzBody); }

inline std::vector<AX_ELEMENT*> AttrsOfType(AX_ELEMENT* pzBody, int iType)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(pzBody, iType, &n, &apz));
    return TakeArray(n, apz);
}

// Must run before SFaceOf or STEdgeToward, which read the structure built here. The assertion only
// leaves this helper on failure; the calling test carries on unless it checks for a fatal failure
// itself.
inline void BuildSbrep(const BuiltBody& z)
{
    ASSERT_EQ(0, ax_CreateShellSbrepStructureInBody2(BodyElement(z), 0.2, 10.0, 20.0, 1, 1));
}

inline AX_ELEMENT* SFaceOf(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzSFace = nullptr;
    EXPECT_EQ(0, ax_GetFaceSFace(pzFace, &pzSFace));
    return pzSFace;
}

// The STEdge of the SFace whose other side lies on the face's SFace.
inline AX_ELEMENT* STEdgeToward(AX_ELEMENT* pzSFace, AX_ELEMENT* pzBeyondFace)
{
    // Both sides are compared as SFaces, not faces, so any face belonging to the same SFace beyond
    // the edge gives the same result.
    AX_ELEMENT* const pzBeyond = SFaceOf(pzBeyondFace);
    int nSLoop = 0;
    AX_ELEMENT** apzSLoop = nullptr;
    EXPECT_EQ(0, ax_GetSFaceAllSLoop(pzSFace, &nSLoop, &apzSLoop));
    AX_ELEMENT* pzFound = nullptr;
    for (AX_ELEMENT* pzSLoop : TakeArray(nSLoop, apzSLoop)) {
        int nSTEdge = 0;
        AX_ELEMENT** apzSTEdge = nullptr;
        EXPECT_EQ(0, ax_GetSLoopAllSTEdge(pzSLoop, &nSTEdge, &apzSTEdge));
        for (AX_ELEMENT* pzSTEdge : TakeArray(nSTEdge, apzSTEdge)) {
            AX_ELEMENT* pzPartner = nullptr;
            AX_ELEMENT* pzPartnerSFace = nullptr;
            EXPECT_EQ(0, ax_GetSTEdgeNeighborSFace(pzSTEdge, &pzPartner, &pzPartnerSFace));
            // The search does not stop at a match: if several STEdges border the same SFace, the
            // last one visited is returned, and null if none does.
            if (pzPartnerSFace == pzBeyond)
                pzFound = pzSTEdge;
        }
    }
    return pzFound;
}

// Sets make comparisons independent of the order in which faces are stored. The height starts at
// -1, so a value that was not filled in stands out from a real one.
struct StepFaces {
    std::set<AX_ELEMENT*> zWall, zConvex, zConcave;
    double dHeight = -1.0;
    double aadLoc[2][3] = {{0, 0, 0}, {0, 0, 0}};
};

inline StepFaces ReadStep(AX_ELEMENT* pzStep)
{
    StepFaces z;
    int an[3] = {0, 0, 0};
    AX_ELEMENT** aapz[3] = {nullptr, nullptr, nullptr};
    EXPECT_EQ(0, sp_GetInfoGeneralStepAttr(pzStep, &an[0], &aapz[0], &an[1], &aapz[1], &an[2], &aapz[2], &z.dHeight,
                                           z.aadLoc));
    // The order wall, convex, concave must match the order of the counts and arrays in the call
    // above, since one index runs through all three.
    std::set<AX_ELEMENT*>* const apz[3] = {&z.zWall, &z.zConvex, &z.zConcave};
    for (int i = 0; i < 3; ++i)
        for (AX_ELEMENT* p : TakeArray(an[i], aapz[i]))
            apz[i]->insert(p);
    return z;
}

// Creates a general step directly from given face lists, without running the recognition, and
// returns its attribute.
inline AX_ELEMENT* NewStep(std::vector<AX_ELEMENT*> vWall, std::vector<AX_ELEMENT*> vConvex,
                           std::vector<AX_ELEMENT*> vConcave, double dHeight)
{
    // The two locations lie on the z axis as far apart as the height: 2 gives (0, 0, 2) and (0, 0,
    // 0).
    const double aadLoc[2][3] = {{0, 0, dHeight}, {0, 0, 0}};
    AX_ELEMENT* pzStep = nullptr;
    EXPECT_EQ(0, sp_CreateGeneralStepAttr(static_cast<int>(vWall.size()), vWall.data(),
                                          static_cast<int>(vConvex.size()), vConvex.data(),
                                          static_cast<int>(vConcave.size()), vConcave.data(), dHeight, aadLoc,
                                          &pzStep));
    return pzStep;
}

} // namespace steptest

#endif
