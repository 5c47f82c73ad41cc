// The shell-pair items over a body of many shells: the duplicate shells
// (178), the exactly duplicate shells (181), the interfering shells of a
// volume (177) and of a body (183) look only at the pairs a box tree finds, and must record what
// the pair tests record over every pair. The same body is built twice: the
// items run over one, the pair tests over every pair of the other, and the
// records of both are compared. The partly duplicate faces (207) of such a
// body are held against its face pairs in the same way.
#include "vuq_check/items/duplicates/ck_CheckDuplicateExactly.h"
#include "vuq_check/items/duplicates/ck_CheckPartlyDuplicated.h"
#include "vuq_check/items/duplicates/ck_CheckShellsDuplicate.h"
#include "vuq_check/items/solids/ck_CheckShellsInterfere.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_check/items/CheckItemTestSupport.h"
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_mesh/ax_CreateMesh/ax_CreateMesh.h"
#include "vuq_topology/face_shell_check/ax_CheckFacesDuplicatePartlyInFaceArray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using Elements = std::vector<AX_ELEMENT*>;

const double kTol = 0.01;
const int32_t s_aiShellCheck[] = {AX_CHECK_FACES_DUPLICATE_EXACTLY, AX_CHECK_SHELLS_INTERFERE,
                                  AX_CHECK_SHELLS_DUPLICATE, AX_CHECK_SHELLS_DUPLICATE_EXACTLY,
                                  AX_CHECK_SHELLS_INTERFERE_IN_BODY};

class ShellPairsOfManyShellsTest : public cktest::CheckItemFixture {
protected:
    // A row of unit cubes two apart, copied from one seed cube in a body of
    // its own, and three planted among them: a twin of the first cube, a
    // cube over half of the middle one, and a small cube inside the fourth.
    // Each cube in a volume of its own, or all shells in the first volume.
    AX_ELEMENT* BuildRow(int nCube, bool bOneVolume)
    {
        _AX_BODY* pzSeedBody = NewBody();
        axtest::BrepBodyBuilder b(pzSeedBody);
        const axtest::BrepHandles zSeed = axtest::AddCube(b);
        axtest::BrepBodyBuilder bSmall(pzSeedBody);
        const axtest::BrepHandles zSmall = axtest::AddCube(bSmall, {0, 0, 0}, 0.25);
        _AX_BODY* pzBody = NewBody();
        EXPECT_EQ(0, ax_SetCurrentBody(pzBody));
        AX_ELEMENT* pzFirstVolume = nullptr;
        auto fnCopy = [&](const axtest::BrepHandles& z, double x, double y, double dz) {
            const double adMatrix[16] = {1, 0, 0, x, 0, 1, 0, y, 0, 0, 1, dz, 0, 0, 0, 1};
            AX_ELEMENT* pzNew = nullptr;
            if (bOneVolume && pzFirstVolume != nullptr) {
                EXPECT_EQ(0, ax_CopyShell(z.vShell[0], 1, adMatrix, nullptr, &pzNew));
                EXPECT_EQ(0, ax_PushBack(pzNew, pzFirstVolume, AX_LIST_VOLUME_SHELL));
                return;
            }
            EXPECT_EQ(0, ax_CopyVolume(z.vVolume[0], 1, adMatrix, nullptr, &pzNew));
            if (pzFirstVolume == nullptr)
                pzFirstVolume = pzNew;
        };
        for (int i = 0; i < nCube; ++i)
            fnCopy(zSeed, 2.0 * i, 0, 0);
        fnCopy(zSeed, 0, 0, 0);
        fnCopy(zSeed, 2.0 * (nCube / 2) + 0.5, 0.25, 0);
        fnCopy(zSmall, 6.4, 0.4, 0.4);
        return reinterpret_cast<AX_ELEMENT*>(pzBody);
    }

    static Elements Shells(AX_ELEMENT* pzBody)
    {
        Elements v;
        for (AX_ELEMENT* pzVolume : axtest::BrepListOf(pzBody, AX_LIST_BODY_VOLUME))
            for (AX_ELEMENT* pzShell : axtest::BrepListOf(pzVolume, AX_LIST_VOLUME_SHELL))
                v.push_back(pzShell);
        return v;
    }

    // Per check, the sorted id lists of the related elements of its records.
    static std::map<int32_t, std::vector<std::vector<int32_t>>> RecordsOf(AX_ELEMENT* pzBody)
    {
        std::map<int32_t, std::vector<std::vector<int32_t>>> m;
        for (int32_t iId : s_aiShellCheck) {
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(pzBody, iId, &n, &apz));
            for (int i = 0; i < n; ++i) {
                int nRel = 0;
                AX_ELEMENT** apzRel = nullptr;
                EXPECT_EQ(0, ax_GetAttrAllElements(apz[i], &nRel, &apzRel));
                std::vector<int32_t> viId;
                for (int k = 0; k < nRel; ++k)
                    viId.push_back(axtest::BrepIdOf(apzRel[k]));
                std::sort(viId.begin(), viId.end());
                m[iId].push_back(viId);
                void* pv = apzRel;
                ax_free(&pv);
            }
            std::sort(m[iId].begin(), m[iId].end());
            void* pv = apz;
            ax_free(&pv);
        }
        return m;
    }
};

TEST_F(ShellPairsOfManyShellsTest, TheItemsRecordWhatEveryPairRecords)
{
    const int nCube = 24;
    for (const bool bOneVolume : {false, true}) {
        SCOPED_TRACE(bOneVolume ? "one volume" : "a volume each");
        AX_ELEMENT* pzItems = BuildRow(nCube, bOneVolume);
        EXPECT_EQ(0, ck_CheckShellsDuplicateInBody(pzItems, kTol));
        EXPECT_EQ(0, ck_CheckShellsInterfereInBody(pzItems, kTol));
        EXPECT_EQ(0, ck_CheckShellsInBodyInterfereInBody(pzItems, kTol));

        AX_ELEMENT* pzPairs = BuildRow(nCube, bOneVolume);
        ASSERT_EQ(0, ax_SetCurrentBody(reinterpret_cast<_AX_BODY*>(pzPairs)));
        const Elements vShell = Shells(pzPairs);
        // The first shells of the volumes, the ones the duplicate items take.
        Elements vFirst;
        for (AX_ELEMENT* pzVolume : axtest::BrepListOf(pzPairs, AX_LIST_BODY_VOLUME))
            vFirst.push_back(axtest::BrepListOf(pzVolume, AX_LIST_VOLUME_SHELL).at(0));
        for (size_t i = 0; i < vFirst.size(); ++i)
            for (size_t j = i + 1; j < vFirst.size(); ++j) {
                AX_ELEMENT* apzPair[2] = {vFirst[i], vFirst[j]};
                EXPECT_EQ(0, ck_CheckShellsDuplicateInShellArray(2, apzPair, kTol));
            }
        for (size_t i = 0; i < vShell.size(); ++i)
            for (size_t j = i + 1; j < vShell.size(); ++j) {
                int bFound = 0;
                if (bOneVolume) {
                    EXPECT_EQ(0, ck_CheckShellsInterfere(vShell[i], vShell[j], kTol, &bFound));
                }
                EXPECT_EQ(0, ck_CheckShellsInBodyInterfere(vShell[i], vShell[j], kTol, 0, &bFound));
            }

        const auto mItems = RecordsOf(pzItems);
        const auto mPairs = RecordsOf(pzPairs);
        for (int32_t iId : s_aiShellCheck) {
            SCOPED_TRACE(iId);
            EXPECT_EQ(mPairs.at(iId), mItems.at(iId));
        }
        // The planted pairs are there: the twin, the cube over the middle
        // one, the small cube inside the fourth.
        EXPECT_LE(2u, mItems.at(AX_CHECK_SHELLS_INTERFERE_IN_BODY).size());
        if (bOneVolume) {
            EXPECT_LE(2u, mItems.at(AX_CHECK_SHELLS_INTERFERE).size());
        } else {
            EXPECT_EQ(1u, mItems.at(AX_CHECK_SHELLS_DUPLICATE_EXACTLY).size());
            EXPECT_LE(2u, mItems.at(AX_CHECK_SHELLS_DUPLICATE).size());
        }
    }
}

// The item meshes the body's faces and searches their pairs through a box
// tree; the reference meshes the other body the same way and asks the pair
// search of every face pair in the body's order. The records, their order
// and their areas are the same, and so are the pairs across two halves of
// the faces; the twin and the cube over the middle one lie on faces of the
// row.
TEST_F(ShellPairsOfManyShellsTest, ThePartlyDuplicateFacesItemRecordsWhatEveryPairRecords)
{
    const int nCube = 24;
    const double adThreshold[2] = {kTol, 0.01};
    const double adMeshTol[2] = {0.1, 5.0};
    AX_ELEMENT* pzItems = BuildRow(nCube, false);
    EXPECT_EQ(0, ck_CheckFacesDuplicatePartlyInBody(pzItems, adThreshold));

    AX_ELEMENT* pzPairs = BuildRow(nCube, false);
    ASSERT_EQ(0, ax_SetCurrentBody(reinterpret_cast<_AX_BODY*>(pzPairs)));
    ASSERT_EQ(0, ax_CreateMeshForBody(adMeshTol, pzPairs));
    Elements vFace = axtest::BrepListOf(pzPairs, AX_LIST_BODY_FACE);
    // The pairs search of two face arrays: (faces, areas) in its order.
    const auto search = [&](int n0, AX_ELEMENT** ap0, int n1, AX_ELEMENT** ap1) {
        std::pair<Elements, std::vector<double>> z;
        int nPair = 0;
        AX_ELEMENT** apzPair = nullptr;
        double* adArea = nullptr;
        EXPECT_EQ(0, ax_CheckFacesDuplicatePartlyIn2FaceArrays(n0, ap0, n1, ap1, adThreshold[0], adThreshold[1], 0,
                                                               nullptr, 0, 0, AX_DUPLICATE_PARTLY_ALL_PAIRS, &nPair,
                                                               &apzPair, &adArea));
        z.first.assign(apzPair, apzPair + 2 * nPair);
        z.second.assign(adArea, adArea + 2 * nPair);
        void* pv = apzPair;
        ax_free(&pv);
        pv = adArea;
        ax_free(&pv);
        return z;
    };
    const size_t nHalf = vFace.size() / 2;
    std::pair<Elements, std::vector<double>> zAcross;
    for (size_t i = 0; i < vFace.size(); ++i)
        for (size_t j = i + 1; j < vFace.size(); ++j) {
            const auto z = search(1, &vFace[i], 1, &vFace[j]);
            if (z.first.empty())
                continue;
            EXPECT_EQ(0, ck_SetErrorFacesDuplicatePartly(z.first[0], z.first[1], z.second[0], z.second[1], nullptr));
            if (i < nHalf && j >= nHalf) {
                zAcross.first.insert(zAcross.first.end(), z.first.begin(), z.first.end());
                zAcross.second.insert(zAcross.second.end(), z.second.begin(), z.second.end());
            }
        }
    EXPECT_EQ(zAcross, search(static_cast<int>(nHalf), vFace.data(), static_cast<int>(vFace.size() - nHalf),
                              vFace.data() + nHalf));

    m_pzBody = pzItems;
    const std::string strItems = Log(AX_CHECK_FACES_DUPLICATE_PARTLY);
    const size_t nItems = Records(AX_CHECK_FACES_DUPLICATE_PARTLY).size();
    m_pzBody = pzPairs;
    EXPECT_EQ(Log(AX_CHECK_FACES_DUPLICATE_PARTLY), strItems);
    // The six faces of the twin; the bottom and top of the cube over the
    // middle one.
    EXPECT_EQ(8u, nItems) << strItems;
    EXPECT_EQ(16u, zAcross.first.size());
}

} // namespace
