// Seams made by the body pre-processing, written by the pre-processing
// writer and read back by our own reader.
#include "vuq_cleaner/preprocessing/PreProcessTestSupport.h"
#include "vuq_cleaner/preprocessing/ax_VuqHealingPreProcess.h"
#include "vuq_cleaner/preprocessing/ax_WriteQoxWithPreProces.h"
#include "vuq_seam/SeamTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Builds a cylinder band closed by two discs, lets the body pre-processing join the band's two
// loops with a seam, then writes the model and reads it back. The same face, loop and uv-curve
// walk summarises the body before writing and after reading, so both summaries can be searched for
// a seam and compared. Edge ids serve only within one summary, because the reader numbers edges
// anew.
class SeamPreProcessTest : public pptest::PreProcessFixture {};

// Per face of the first body of the current model: how often each edge
// (by id) is used and with which senses.
struct FaceUses {
    size_t nLoop = 0;
    // Senses stand in the order the loops are walked; a seam gives two entries under one id, such
    // as {1, -1}.
    std::map<int32_t, std::vector<int>> senses;
};

// Failed getters are recorded without ending the walk, so each listed uv-curve still adds an
// entry.
std::vector<FaceUses> UsesOfBody(_AX_BODY* pzBody)
{
    std::vector<FaceUses> v;
    for (AX_ELEMENT* pFace : axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE)) {
        FaceUses z;
        for (AX_ELEMENT* pLoop : axtest::BrepListOf(pFace, AX_LIST_FACE_LOOP)) {
            ++z.nLoop;
            for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
                AX_ELEMENT* pEdge = nullptr;
                int iDir = 0;
                int32_t iId = 0;
                EXPECT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
                EXPECT_EQ(0, ax_GetUvcDirectionFlag(pUvc, &iDir));
                EXPECT_EQ(0, ax_getidx(pEdge, &iId));
                // The map belongs to the face, so an edge used by two loops of one face would also
                // collect both senses here.
                z.senses[iId].push_back(iDir);
            }
        }
        v.push_back(z);
    }
    return v;
}

// The cylinder face: the one whose loop uses an edge twice.
const FaceUses* SeamedFace(const std::vector<FaceUses>& v, int32_t* piSeam)
{
    // The result points into v, which must outlive it; piSeam is written only when a seam is
    // found.
    for (const FaceUses& f : v)
        for (const auto& e : f.senses)
            if (e.second.size() == 2) {
                *piSeam = e.first;
                return &f;
            }
    return nullptr;
}

} // namespace

TEST_F(SeamPreProcessTest, TheSeamOfACylinderIsWrittenAndReadBack)
{
    _AX_BODY* pzBody = NewRecordBody();
    {
        axtest::BrepBodyBuilder b(pzBody);
        seamtest::AddCylinderBand(b, true);
    }
    ASSERT_EQ(1u, axtest::BrepListOf(pzBody, AX_LIST_BODY_VOLUME).size());
    Show(pzBody);
    // The band has two loops and each disc one: 4 + 1 = 5.
    ASSERT_EQ(5u, axtest::BrepListOf(pzBody, AX_LIST_BODY_LOOP).size() + 1);

    // Checking off, seams on, UV curves on.
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_VuqCheckingPreProcessInBody(pzBody, 0, 1, 1, 0)) << readtest::ErrorText();
    const std::vector<FaceUses> vMade = UsesOfBody(pzBody);
    ASSERT_EQ(3u, vMade.size());
    int32_t iSeam = 0;
    const FaceUses* pzMade = SeamedFace(vMade, &iSeam);
    ASSERT_NE(nullptr, pzMade) << "no seam made";
    EXPECT_EQ(1u, pzMade->nLoop);
    // Four half circles used once each, plus the seam used twice, give five distinct edges.
    EXPECT_EQ(5u, pzMade->senses.size());
    EXPECT_EQ((std::vector<int>{1, -1}), pzMade->senses.at(iSeam));
    EXPECT_EQ(5u, axtest::BrepListOf(pzBody, AX_LIST_BODY_EDGE).size());
    // Taken once the seam exists, so the closing comparison concerns the seamed body.
    const std::string strBefore = BodyText();

    SetVersionSwitches(3, 4);
    const std::string strPath = OpenOutput();
    ASSERT_EQ(0, ax_WriteQoxWithPreProces(0)) << readtest::ErrorText();
    ASSERT_TRUE(std::filesystem::exists(strPath));

    EnterReadingModel();
    ASSERT_EQ(0, ReadQoxFile(strPath)) << readtest::ErrorText();
    const std::vector<AX_ELEMENT*> vRead = axtest::BrepListOf(m_pzSecond, AX_LIST_MODEL_BODY);
    ASSERT_EQ(1u, vRead.size());
    _AX_BODY* pzRead = reinterpret_cast<_AX_BODY*>(vRead[0]);
    const std::vector<FaceUses> vBack = UsesOfBody(pzRead);
    ASSERT_EQ(3u, vBack.size());
    int32_t iSeamBack = 0;
    const FaceUses* pzBack = SeamedFace(vBack, &iSeamBack);
    ASSERT_NE(nullptr, pzBack) << "the seam was not read back";
    // Edge ids are given anew by the reader: the uses compared by sense.
    auto usesOf = [](const FaceUses* pz) {
        // A multiset keeps equal entries apart, so the number of edges with each sense counts too;
        // order within an entry matters, as {1, -1} differs from {-1, 1}.
        std::multiset<std::vector<int>> z;
        for (const auto& e : pz->senses)
            z.insert(e.second);
        return z;
    };
    EXPECT_EQ(usesOf(pzMade), usesOf(pzBack));
    EXPECT_EQ(5u, axtest::BrepListOf(pzRead, AX_LIST_BODY_EDGE).size());
    EXPECT_EQ(strBefore, BodyText());
}
