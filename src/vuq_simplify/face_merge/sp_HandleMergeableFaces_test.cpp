// The mergeable-faces attribute on two unit squares in the plane z = 0 that
// share the edge x = 1, built with the kernel's creators: the record layout,
// the surface read back, the malformed records a reader meets, the finding
// and the log.
#include "vuq_simplify/face_merge/sp_HandleMergeableFaces.h"

#include "vuq_simplify/extension_bridge/BridgeTestSupport.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/body_model/ax_SetAttributeData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/element_ops/assembly_compare/ax_UndoModel.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"
#include "testing/FuzzSeed.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Owns one surface for the length of a scope. Tests hand &p to the creating or reading call and
// the destructor frees whatever it left there, also when an ASSERT_ ends the test early. Copying
// is deleted because two owners of one pointer would free the surface twice.
struct Nurbs {
    NF_SURFACE* p = nullptr;
    Nurbs() = default;
    Nurbs(const Nurbs&) = delete;
    Nurbs& operator=(const Nurbs&) = delete;
    ~Nurbs()
    {
        if (p != nullptr)
            nfFreNbf(&p);
    }
};

// Clamped uniform knots of the order over nCpt points, with a small
// irregularity so that no value is a round number.
std::vector<double> Knots(int iOrder, int nCpt)
{
    // Returns iOrder + nCpt values: iOrder zeros, the inner knots, iOrder ones. Order 4 over 4
    // points has no inner knot and gives 8 values; order 3 over 12 points has 9 inner knots and
    // gives 15.
    std::vector<double> v;
    const int nInner = nCpt - iOrder;
    for (int i = 0; i < iOrder; ++i)
        v.push_back(0.0);
    // The added 0.001 * i must not carry the last inner knot to 1 or beyond, or the vector would
    // no longer ascend. With 16 inner knots the last is 16/17 + 0.016, about 0.957; the formula
    // stays below 1 up to 31 inner knots.
    for (int i = 1; i <= nInner; ++i)
        v.push_back(i / (nInner + 1.0) + 0.001 * i);
    for (int i = 0; i < iOrder; ++i)
        v.push_back(1.0);
    return v;
}

// A wavy patch over [0, 1] x [0, 1]; rational when asked, with weights off 1.
void MakeSurface(int iUOrder, int iVOrder, int nU, int nV, bool bRational, Nurbs* pz)
{
    // Points go in with the v index running fastest, four doubles each. Both counts must be at
    // least 2, as x and y divide by the count less one.
    std::vector<double> vPoint;
    for (int i = 0; i < nU; ++i)
        for (int j = 0; j < nV; ++j) {
            // Weights cycle through 1.0, 1.1 and 1.2 along i + j. The coordinates are stored
            // already multiplied by the weight: with nU = 4, the point i = 1, j = 1 has x = 1/3
            // and w = 1.2, so 0.4 is stored.
            const double w = bRational ? 1.0 + 0.1 * ((i + j) % 3) : 1.0;
            const double x = i / (nU - 1.0), y = j / (nV - 1.0);
            vPoint.insert(vPoint.end(), {x * w, y * w, (0.3 * x * y - 0.17 * x + 0.05 * j) * w, w});
        }
    const std::vector<double> vU = Knots(iUOrder, nU), vV = Knots(iVOrder, nV);
    ASSERT_EQ(0, nfStNURB(iUOrder, iVOrder, nU, nV, vPoint.data(), vU.data(), vV.data(), &pz->p));
    // Type and flags are set explicitly so that the text expected in record 1 is known. A test
    // that wants other values overrides them after this call.
    ASSERT_EQ(0, ac_SetNbfType(pz->p, 0));
    for (int iUV = 0; iUV < 2; ++iUV) {
        ASSERT_EQ(0, ac_SetNbfCloseFlag(pz->p, iUV, 0));
        ASSERT_EQ(0, ac_SetNbfPoleFlag(pz->p, iUV, 0));
        ASSERT_EQ(0, ac_SetNbfRationalFlag(pz->p, iUV, bRational ? 1 : 0));
    }
}

// Every value the records carry.
void ExpectSameSurface(const NF_SURFACE* a, const NF_SURFACE* b)
{
    // Slots 2 and 3 bound the control point loops below and slots 4 and 5 the knot loops. All six
    // must agree before the loops start, because the counts of a also index b.
    int32_t aiA[6] = {}, aiB[6] = {};
    ASSERT_EQ(0, nfGetInt(a, &aiA[0], &aiA[1], &aiA[2], &aiA[3], &aiA[4], &aiA[5]));
    ASSERT_EQ(0, nfGetInt(b, &aiB[0], &aiB[1], &aiB[2], &aiB[3], &aiB[4], &aiB[5]));
    for (int k = 0; k < 6; ++k)
        ASSERT_EQ(aiA[k], aiB[k]);
    for (int iUV = 0; iUV < 2; ++iUV) {
        int fa = 0, fb = 0;
        EXPECT_EQ(0, ac_GetNbfOpnCls(a, iUV, &fa));
        EXPECT_EQ(0, ac_GetNbfOpnCls(b, iUV, &fb));
        EXPECT_EQ(fa, fb);
        EXPECT_EQ(0, ac_GetNbfPoleFlag(a, iUV, &fa));
        EXPECT_EQ(0, ac_GetNbfPoleFlag(b, iUV, &fb));
        EXPECT_EQ(fa, fb);
        EXPECT_EQ(0, ac_GetNbfRational(a, iUV, &fa));
        EXPECT_EQ(0, ac_GetNbfRational(b, iUV, &fb));
        EXPECT_EQ(fa, fb);
        for (int k = 0; k < aiA[4 + iUV]; ++k) {
            double da = 0, db = 0;
            EXPECT_EQ(0, ac_GetNbfKnot(a, iUV, k, &da));
            EXPECT_EQ(0, ac_GetNbfKnot(b, iUV, k, &db));
            // Exact equality, without a tolerance: the knots are kept as binary doubles, so a
            // round trip must not change a single one.
            EXPECT_EQ(da, db);
        }
    }
    for (int i = 0; i < aiA[2]; ++i)
        for (int j = 0; j < aiA[3]; ++j) {
            double adA[4] = {}, adB[4] = {};
            EXPECT_EQ(0, ac_GetNbfCntrolPoint(a, i, j, adA));
            EXPECT_EQ(0, ac_GetNbfCntrolPoint(b, i, j, adB));
            // Compares the bytes of all four doubles, which is stricter than ==: it would also
            // tell -0.0 from 0.0.
            EXPECT_EQ(0, std::memcmp(adA, adB, sizeof(adA))) << i << " " << j;
        }
    int ta = 0, tb = 0;
    EXPECT_EQ(0, ac_GetNbfType(a, &ta));
    EXPECT_EQ(0, ac_GetNbfType(b, &tb));
    EXPECT_EQ(ta, tb);
}

// Builds the two squares afresh for each test and wraps the attribute calls. Create goes through
// the function under test, while Raw builds the attribute by hand so that a reader can be given
// records the writer would not produce.
class MergeableFacesAttrTest : public bridgetest::BridgeFixture {
protected:
    void SetUp() override
    {
        BridgeFixture::SetUp();
        AX_ELEMENT* a = Vertex({0, 0, 0});
        AX_ELEMENT* b = Vertex({1, 0, 0});
        AX_ELEMENT* c = Vertex({1, 1, 0});
        AX_ELEMENT* d = Vertex({0, 1, 0});
        AX_ELEMENT* e = Vertex({2, 0, 0});
        AX_ELEMENT* f = Vertex({2, 1, 0});
        // Made once and used by both faces. Two separate edges between b and c would leave the
        // squares without a common edge, and the outer loop would not come to six edges.
        AX_ELEMENT* const pShared = Edge(b, c);
        AX_ELEMENT* const pShell = m_pzBuilder->AddShell(m_pzBuilder->AddVolume());
        m_apFace[0] = PlanarFace({{Edge(a, b), 1}, {pShared, 1}, {Edge(c, d), 1}, {Edge(d, a), 1}}, pShell);
        // This loop runs b, e, f, c and returns from c to b, against the direction of the shared
        // edge, hence the -1. The first face runs along it from b to c with 1.
        m_apFace[1] = PlanarFace({{Edge(b, e), 1}, {Edge(e, f), 1}, {Edge(f, c), 1}, {pShared, -1}}, pShell);
    }

    AX_ELEMENT* Create(const NF_SURFACE* pzSurface)
    {
        // EXPECT_ and not ASSERT_, since ASSERT_ cannot be used in a function that returns a
        // value. After a failure the caller may therefore receive null.
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, sp_CreateMergeableFaces(2, m_apFace, pzSurface, &pzAttr));
        EXPECT_NE(nullptr, pzAttr);
        return pzAttr;
    }

    static std::vector<std::string> Records(AX_ELEMENT* pzAttr)
    {
        int n = 0;
        EXPECT_EQ(0, ax_GetAttrDataLen(pzAttr, &n));
        std::vector<std::string> v;
        for (int i = 0; i < n; ++i) {
            // One byte more than a record and zeroed, so a record used to its full length still
            // ends in a zero.
            char ac[AX_ATTR_RECORD_LENGTH + 1] = {};
            EXPECT_EQ(0, ax_GetAttrData2(pzAttr, i, AX_ATTR_RECORD_LENGTH, ac));
            // The length is given explicitly, so zero bytes inside a record and its padding are
            // kept. Tests compare whole records this way and use c_str() where they want just the
            // text up to the first zero.
            v.emplace_back(ac, AX_ATTR_RECORD_LENGTH);
        }
        return v;
    }

    int AttrCount()
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, sp_GetAllMergeableFacesInBody(m_pzBody, &n, &apz));
        // ax_free takes the address of a void pointer, so the typed array is first copied into
        // one. The same step recurs wherever an array is handed out.
        void* pv = apz;
        ax_free(&pv);
        return n;
    }

    // A bare type-523 attribute over the first face holding the records.
    AX_ELEMENT* Raw(const std::vector<std::string>& vRecord)
    {
        int iMax = 0;
        EXPECT_EQ(0, ax_MaxAttrIdBody(m_pzBody, &iMax));
        AX_ELEMENT* pzAttr = nullptr;
        // One above the largest id in the body, so the new attribute cannot collide with one made
        // by an earlier Create or Raw.
        EXPECT_EQ(0, ax_CreateAttribute(iMax + 1, SP_ATTR_TYPE_MERGEABLE_FACES, m_pzBody, &pzAttr));
        EXPECT_EQ(0, ax_AttachAttribute(m_apFace[0], pzAttr));
        const int n = static_cast<int>(vRecord.size());
        // Room is made and the length set before the loop fills the records by index.
        EXPECT_EQ(0, ax_ReallocAttrData2(pzAttr, n));
        EXPECT_EQ(0, ax_SetAttrDataLen(pzAttr, n));
        for (int i = 0; i < n; ++i) {
            std::string str = vRecord[static_cast<size_t>(i)];
            // Brings each record to the binary length: short texts such as "2 2 2" are padded with
            // zeros, longer strings from Records are cut.
            str.resize(AX_ATTR_BINARY_RECORD_LENGTH, '\0');
            EXPECT_EQ(0, ax_SetAttrDataBinary(pzAttr, i, str.data(), AX_ATTR_BINARY_RECORD_LENGTH));
        }
        return pzAttr;
    }

    AX_ELEMENT* m_apFace[2] = {};
};

// Joins the records into one byte string for a fuzz seed, taking at most the binary length of
// each.
std::string RecordBytes(const std::vector<std::string>& v)
{
    std::string str;
    for (const std::string& s : v)
        str += s.substr(0, AX_ATTR_BINARY_RECORD_LENGTH);
    return str;
}

TEST_F(MergeableFacesAttrTest, BicubicSurfaceGivesTwelveRecordsAndReadsBackTheSame)
{
    Nurbs zSurface;
    MakeSurface(4, 4, 4, 4, true, &zSurface);
    // Values that differ between u and v and between the two kinds of flag, so a swap of
    // directions or flags in the record would show.
    ASSERT_EQ(0, ac_SetNbfCloseFlag(zSurface.p, 1, -1));
    ASSERT_EQ(0, ac_SetNbfPoleFlag(zSurface.p, 1, 2));
    AX_ELEMENT* pzAttr = Create(zSurface.p);
    const std::vector<std::string> vRecord = Records(pzAttr);
    // Two header records, one for the 8 u knots, one for the 8 v knots, and 8 for the 16 control
    // points at two per record: 2 + 1 + 1 + 8 = 12.
    ASSERT_EQ(12u, vRecord.size());
    EXPECT_EQ("  4   4          4          4", std::string(vRecord[0].c_str()));
    // The order is type, close flags in u and v, pole flags in u and v, rational flags in u and v.
    // The -1 and the 2 set above therefore land in the third and fifth fields.
    EXPECT_EQ(std::string("0 0 -1 0 2 1 1"), std::string(vRecord[1].c_str()));
    // A knot record with 8 values leaves bytes 64 on zero.
    EXPECT_EQ(std::string(AX_ATTR_RECORD_LENGTH - 64, '\0'), vRecord[2].substr(64));
    QrvWriteFuzzSeed("mergeable_faces_attr", "bicubic", RecordBytes(vRecord));

    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    Nurbs zRead;
    ASSERT_EQ(0, sp_GetInfoMergeableFaces(pzAttr, &nFace, &apzFace, &zRead.p));
    ASSERT_EQ(2, nFace);
    EXPECT_EQ(m_apFace[0], apzFace[0]);
    EXPECT_EQ(m_apFace[1], apzFace[1]);
    void* pv = apzFace;
    ax_free(&pv);
    ExpectSameSurface(zSurface.p, zRead.p);
    // Written again from what was read: the same bytes.
    EXPECT_EQ(vRecord, Records(Create(zRead.p)));
}

// The records live in the undo archive: an attribute deleted after an undo
// point comes back by undo with the same records, over the same faces, and
// reads as the same surface.
TEST_F(MergeableFacesAttrTest, UndoGivesADeletedAttributeBackWithItsRecords)
{
    Nurbs zSurface;
    MakeSurface(4, 4, 4, 4, true, &zSurface);
    AX_ELEMENT* pzAttr = Create(zSurface.p);
    const std::vector<std::string> vRecord = Records(pzAttr);
    ASSERT_EQ(0, ax_SetModelUndoEnabled(m_pzModel, 1, 4));
    // Switches undo off again on every way out of the test, including an ASSERT_ that returns
    // early.
    struct UndoOff {
        _AX_MODEL* pz;
        ~UndoOff() { ax_SetModelUndoEnabled(pz, 0, 0); }
    } zOff{m_pzModel};
    AX_UNDO_POINT pzPoint = nullptr;
    ASSERT_EQ(0, ax_AddModelUndoPoint2(m_pzModel, 1, &pzPoint));
    ASSERT_EQ(0, ax_delatr(&pzAttr));
    // Confirms that the deletion took effect; otherwise finding the attribute after the undo would
    // prove nothing.
    ASSERT_EQ(0, AttrCount());
    ASSERT_EQ(0, ax_UndoModel(m_pzModel, 0));

    int n = 0;
    AX_ELEMENT** apz = nullptr;
    // The attribute is looked up again through the body, as the pointer held before the deletion
    // is not to be relied on.
    ASSERT_EQ(0, sp_GetAllMergeableFacesInBody(m_pzBody, &n, &apz));
    ASSERT_EQ(1, n);
    AX_ELEMENT* pzBack = apz[0];
    void* pv = apz;
    ax_free(&pv);
    EXPECT_EQ(vRecord, Records(pzBack));
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    Nurbs zRead;
    ASSERT_EQ(0, sp_GetInfoMergeableFaces(pzBack, &nFace, &apzFace, &zRead.p));
    ASSERT_EQ(2, nFace);
    EXPECT_EQ(m_apFace[0], apzFace[0]);
    EXPECT_EQ(m_apFace[1], apzFace[1]);
    pv = apzFace;
    ax_free(&pv);
    ExpectSameSurface(zSurface.p, zRead.p);
}

TEST_F(MergeableFacesAttrTest, RecordLayoutFollowsTheCounts)
{
    struct Case {
        const char* acName;
        int iUOrder, iVOrder, nU, nV;
        const char* acRecord0;
        // The number of doubles in the last knot and point records.
        size_t nLastUKnot, nLastVKnot, nLastPoint;
    };
    // The first case gives 15 u knots in two records, the last with 5, and 60 points in 30
    // records. The second has knot counts that are exact multiples of 10, where no empty record
    // may follow the full ones. The third has 15 points, so its eighth point record holds one
    // point, 4 doubles.
    const Case aCase[] = {
        {"u order 3, v order 2, 12 x 5", 3, 2, 12, 5, "  3   2         12          5", 5, 7, 8},
        {"knot counts 10 and 20", 4, 2, 6, 18, "  4   2          6         18", 10, 10, 8},
        {"odd number of points", 2, 3, 3, 5, "  2   3          3          5", 5, 8, 4},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        Nurbs zSurface;
        MakeSurface(c.iUOrder, c.iVOrder, c.nU, c.nV, false, &zSurface);
        AX_ELEMENT* pzAttr = Create(zSurface.p);
        const std::vector<std::string> v = Records(pzAttr);
        const size_t nUKnot = static_cast<size_t>(c.iUOrder + c.nU), nVKnot = static_cast<size_t>(c.iVOrder + c.nV);
        // Division rounded up at ten knots per record: 15 gives 2, 20 gives 2. The points below
        // are rounded up likewise at two per record.
        const size_t nU = (nUKnot + 9) / 10, nV = (nVKnot + 9) / 10;
        const size_t nPoint = (static_cast<size_t>(c.nU * c.nV) + 1) / 2;
        ASSERT_EQ(2 + nU + nV + nPoint, v.size());
        EXPECT_EQ(c.acRecord0, std::string(v[0].c_str()));
        EXPECT_EQ(29u, std::strlen(v[0].c_str()));
        EXPECT_EQ(std::string(AX_ATTR_RECORD_LENGTH - 29, '\0'), v[0].substr(29));
        // Indexes of the last u knot, last v knot and last point record. Each is checked to be
        // zero behind its last double, at 8 bytes per double.
        const size_t aiLast[3] = {2 + nU - 1, 2 + nU + nV - 1, v.size() - 1};
        const size_t anLast[3] = {c.nLastUKnot, c.nLastVKnot, c.nLastPoint};
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(std::string(AX_ATTR_RECORD_LENGTH - 8 * anLast[k], '\0'), v[aiLast[k]].substr(8 * anLast[k]))
                << k;
        Nurbs zRead;
        ASSERT_EQ(0, sp_GetInfoMergeableFaces(pzAttr, nullptr, nullptr, &zRead.p));
        ExpectSameSurface(zSurface.p, zRead.p);
        QrvWriteFuzzSeed("mergeable_faces_attr", "layout" + std::to_string(&c - aCase), RecordBytes(v));
    }
}

// Malformed records are refused before the reader sizes anything from
// them, the face array still handed out.
TEST_F(MergeableFacesAttrTest, MalformedRecordsAreRefused)
{
    Nurbs zSurface;
    MakeSurface(2, 2, 2, 3, false, &zSurface);
    const std::vector<std::string> vGood = Records(Create(zSurface.p));
    // Orders 2 and 2 over 2 x 3 points: two header records, one each for 4 and 5 knots, three for
    // 6 points. The cases below depend on this count of seven.
    ASSERT_EQ(7u, vGood.size());
    struct Case {
        const char* acName;
        std::vector<std::string> vRecord;
        int iCode;
    };
    // Copies the good records and replaces one, so each such case has a single defect and the code
    // returned can be put down to it.
    auto with = [&](size_t i, const std::string& s) {
        std::vector<std::string> v = vGood;
        v[i] = s;
        return v;
    };
    std::vector<std::string> vExtra = vGood;
    vExtra.push_back(vGood.back());
    // The counts of 2000000000 each fit a 32-bit int, but their product, 4e18, does not, so a size
    // computed in int would overflow. The twenty-digit count exceeds even a 64-bit integer and
    // must be refused while parsing. The extra record has its own code, 32, because everything
    // before it is well formed.
    const Case aCase[] = {
        {"two records", {vGood[0], vGood[1]}, 33},
        {"one record short", {vGood[0], vGood[1], vGood[2], vGood[3], vGood[4], vGood[5]}, 33},
        {"a record after the points", vExtra, 32},
        {"three fields in record 0", with(0, "2 2 2"), 33},
        {"a word in record 0", with(0, "2 2 x 3"), 33},
        {"order above count", with(0, "3 2 2 3"), 33},
        {"order above count in v", with(0, "2 4 2 3"), 33},
        {"order below 2", with(0, "1 2 2 3"), 33},
        {"count below 2", with(0, "2 2 1 3"), 33},
        {"negative count", with(0, "2 2 -4 3"), 33},
        {"huge counts, few records", with(0, "2 2 2000000000 2000000000"), 33},
        {"counts beyond long", with(0, "2 2 99999999999999999999 3"), 33},
        {"six flags", with(1, "0 0 0 0 0 0"), 33},
        {"empty record 1", with(1, ""), 33},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        AX_ELEMENT* pzAttr = Raw(c.vRecord);
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        NF_SURFACE* pzRead = nullptr;
        EXPECT_EQ(c.iCode, sp_GetInfoMergeableFaces(pzAttr, &nFace, &apzFace, &pzRead));
        EXPECT_EQ(nullptr, pzRead);
        // One face, since Raw attaches the attribute to the first face alone. The array is the
        // caller's to free although the call failed.
        EXPECT_EQ(1, nFace);
        EXPECT_EQ(m_apFace[0], apzFace[0]);
        void* pv = apzFace;
        ax_free(&pv);
        EXPECT_TRUE(QrvErrorLogScope::HasName("sp_GetInfoMergeableFaces"));
        QrvWriteFuzzSeed("mergeable_faces_attr", "malformed" + std::to_string(&c - aCase), RecordBytes(c.vRecord));
    }
}

TEST_F(MergeableFacesAttrTest, TypeWhoseFormCannotBeAttachedReadsBackAsGeneral)
{
    Nurbs zSurface;
    MakeSurface(4, 4, 4, 4, false, &zSurface);
    // A wavy patch is no cylinder.
    ASSERT_EQ(0, ac_SetNbfType(zSurface.p, 2));
    AX_ELEMENT* pzAttr = Create(zSurface.p);
    // The writer stores the type as it is, without testing whether the shape fits; it is the
    // reader that falls back to 0.
    EXPECT_EQ(std::string("2 0 0 0 0 0 0"), std::string(Records(pzAttr)[1].c_str()));
    QrvErrorLogScope zLog;
    Nurbs zRead;
    ASSERT_EQ(0, sp_GetInfoMergeableFaces(pzAttr, nullptr, nullptr, &zRead.p));
    // Starts at a value no surface is given here, so the 0 expected below must have come from the
    // getter.
    int iType = -5;
    EXPECT_EQ(0, ac_GetNbfType(zRead.p, &iType));
    EXPECT_EQ(0, iType);
}

// A failed write leaves no attribute behind.
TEST_F(MergeableFacesAttrTest, FailedWriteDeletesTheAttribute)
{
    Nurbs zSurface;
    MakeSurface(2, 2, 2, 2, false, &zSurface);
    AX_ELEMENT* pzEdge = Edge(Vertex({5, 5, 5}), Vertex({6, 5, 5}));
    Nurbs zBroken;
    MakeSurface(2, 2, 2, 2, false, &zBroken);
    // Makes the control point count contradict the rest of the surface, so reading it fails after
    // the attribute already exists.
    zBroken.p->ucpnt = 1;
    struct Case {
        const char* acName;
        AX_ELEMENT* apzFace[2];
        const NF_SURFACE* pzSurface;
        int iCode;
    };
    // The edge stands second on purpose: the first face is already attached when the failure
    // comes, so the checks below also show that the deletion takes that link away.
    const Case aCase[] = {
        {"an edge among the faces", {m_apFace[0], pzEdge}, zSurface.p, 14},
        {"a surface nfGetInt refuses", {m_apFace[0], m_apFace[1]}, zBroken.p, 21},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(c.iCode, sp_CreateMergeableFaces(2, c.apzFace, c.pzSurface, &pzAttr));
        EXPECT_EQ(nullptr, pzAttr);
        EXPECT_EQ(0, AttrCount());
        // Preset to a non-null element, so the null expected afterwards proves that the function
        // wrote its output.
        AX_ELEMENT* pzFound = m_apFace[0];
        EXPECT_EQ(0, sp_GetRelatedMergeableFacesAttr(m_apFace[0], &pzFound));
        EXPECT_EQ(nullptr, pzFound);
    }
    // The true count is put back before the destructor of zBroken frees the surface.
    zBroken.p->ucpnt = 2;
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, sp_CreateMergeableFaces(0, m_apFace, zSurface.p, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("sp_CreateMergeableFaces", "At least a face should be input"));
}

TEST_F(MergeableFacesAttrTest, RelatedAttributeIsFoundOnceOrRefused)
{
    Nurbs zSurface;
    MakeSurface(2, 2, 2, 2, false, &zSurface);
    AX_ELEMENT* pzFound = m_apFace[1];
    EXPECT_EQ(0, sp_GetRelatedMergeableFacesAttr(m_apFace[0], &pzFound));
    EXPECT_EQ(nullptr, pzFound);
    AX_ELEMENT* pzAttr = Create(zSurface.p);
    // Asked through the second face, whereas the first lookup used the first: the attribute must
    // be reachable from each face of its group.
    EXPECT_EQ(0, sp_GetRelatedMergeableFacesAttr(m_apFace[1], &pzFound));
    EXPECT_EQ(pzAttr, pzFound);
    int32_t iFirst = 0, iSecond = 0;
    ASSERT_EQ(0, ax_getidx(pzAttr, &iFirst));
    AX_ELEMENT* pzSecond = Create(zSurface.p);
    ASSERT_EQ(0, ax_getidx(pzSecond, &iSecond));
    // A new attribute takes the largest id in the body plus one, so a later one has the higher id.
    EXPECT_GT(iSecond, iFirst);
    EXPECT_EQ(2, AttrCount());
    QrvErrorLogScope zLog;
    // Cleared because it still holds the first attribute. Staying null shows that neither of the
    // two candidates was handed out.
    pzFound = nullptr;
    EXPECT_EQ(-1, sp_GetRelatedMergeableFacesAttr(m_apFace[0], &pzFound));
    EXPECT_EQ(nullptr, pzFound);
    EXPECT_EQ(1, sp_GetRelatedMergeableFacesAttr(m_apFace[0], nullptr));
}

TEST_F(MergeableFacesAttrTest, OuterLoopAndLog)
{
    Nurbs zSurface;
    MakeSurface(4, 4, 4, 4, false, &zSurface);
    AX_ELEMENT* pzAttr = Create(zSurface.p);
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    ASSERT_EQ(0, sp_GetMergeableFacesOuterLoop(pzAttr, &nEdge, &apzEdge));
    // The squares have four edges each; the shared one counts in both and lies inside the union,
    // so 8 - 2 = 6 remain on the boundary.
    EXPECT_EQ(6, nEdge);
    void* pv = apzEdge;
    ax_free(&pv);

    int32_t aiId[2] = {};
    ASSERT_EQ(0, ax_getidx(m_apFace[0], &aiId[0]));
    ASSERT_EQ(0, ax_getidx(m_apFace[1], &aiId[1]));
    std::FILE* pzFile = std::tmpfile();
    ASSERT_NE(nullptr, pzFile);
    ASSERT_EQ(0, sp_WriteLogMergeableFacesAttr(pzAttr, pzFile));
    // A stream open for update needs a repositioning call between writing and reading, and the
    // text has to be read from its start.
    std::rewind(pzFile);
    std::string strLog;
    // ch is an int so that EOF stays distinct from every byte value.
    for (int ch = std::fgetc(pzFile); ch != EOF; ch = std::fgetc(pzFile))
        strLog += static_cast<char>(ch);
    std::fclose(pzFile);
    EXPECT_EQ(",,,Num. faces,2\n,,,Face ID," + std::to_string(aiId[0]) + "," + std::to_string(aiId[1]) +
                  "\n,,,Srf Order,4,4\n,,,Srf Control Points,4,4\n",
              strLog);
}

}  // namespace
