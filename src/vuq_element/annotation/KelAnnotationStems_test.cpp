// Every row of the stem tables, driven from the same .def rows as the
// exported accessors: set, get back, set again, remove, the absent value,
// the warning records, and the null-handle and wrong-kind results.
#include "vuq_element/annotation/KelAnnotation.h"
#include "vuq_element/annotation/KelAnnotationTestSupport.h"

#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "mox_model/scope/KxmPropertyValue.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The names must equal the Value column of the .def rows, because the row macro writes
// Shape::Value. Unlike ValueKind, this keeps P3C, P3V, FRY2 and FRY3 apart; their Call types join
// them again.
enum class Shape { INT, ENUM, DBL, P3, P3C, P3V, TEXT, FRY, FRY2, FRY3, MTX, PLGN, ELEM, ELEMS, NONE };

// A value of any shape, as set or as read back.
struct Sample {
    // Used for integers and enumerations alike.
    int32_t i = 0;
    double d = 0.0;
    // Holds three doubles for a triple, sixteen for a matrix, and a free number for the array
    // shapes.
    std::vector<double> vd;
    std::string str;
    // A plain handle; the sample does not own the annotation.
    _AX_ATTRIBUTE* pz = nullptr;
    std::vector<_AX_ATTRIBUTE*> vpz;
    // Shared, so that copying a sample, as Make does into m_zFirstList, does not need a second
    // polygon set.
    std::shared_ptr<mox::KxmDefaultPolygonSet> pzSet;
    // Starts at -1, so that a getter which never wrote the length can be told from one that wrote
    // 0.
    int32_t nLength = -1; // the length output of text, array and list getters
};

using SetFn = int (*)(_AX_ATTRIBUTE*, const Sample&, int32_t, int32_t);
using GetFn = int (*)(_AX_ATTRIBUTE*, Sample*, int32_t, int32_t, int32_t*);
using RemoveFn = int (*)(_AX_ATTRIBUTE*);
using GetWarningFn = int (*)(_AX_ATTRIBUTE*, int32_t, int32_t, int32_t, int32_t*, char**, int32_t*);
using SetWarningFn = int (*)(_AX_ATTRIBUTE*, int32_t, int32_t, int32_t, int32_t, const char*);

// Calls of each shape: the value arguments, then the indices, then pbOK.
template <Shape>
struct Call;
template <>
struct Call<Shape::INT> {
    template <class F, class... I>
    static int Set(F f, _AX_ATTRIBUTE* a, const Sample& s, I... i) { return f(a, s.i, i...); }
    template <class F, class... I>
    static int Get(F f, _AX_ATTRIBUTE* a, Sample* o, int32_t* pbOK, I... i) { return f(a, &o->i, i..., pbOK); }
};
// Inheriting is enough, because both accessors take an int32_t value and an int32_t pointer.
template <>
struct Call<Shape::ENUM> : Call<Shape::INT> {};
template <>
struct Call<Shape::DBL> {
    template <class F, class... I>
    static int Set(F f, _AX_ATTRIBUTE* a, const Sample& s, I... i) { return f(a, s.d, i...); }
    template <class F, class... I>
    static int Get(F f, _AX_ATTRIBUTE* a, Sample* o, int32_t* pbOK, I... i) { return f(a, &o->d, i..., pbOK); }
};
template <>
struct Call<Shape::P3> {
    template <class F, class... I>
    static int Set(F f, _AX_ATTRIBUTE* a, const Sample& s, I... i) { return f(a, s.vd.data(), i...); }
    template <class F, class... I>
    static int Get(F f, _AX_ATTRIBUTE* a, Sample* o, int32_t* pbOK, I... i)
    {
        // Makes room for the three doubles and fills them with a number that no triple sample
        // contains. A getter that reports success without writing then fails the comparison.
        o->vd.assign(3, -7.0);
        return f(a, o->vd.data(), i..., pbOK);
    }
};
template <>
struct Call<Shape::P3C> : Call<Shape::P3> {};
template <>
struct Call<Shape::P3V> : Call<Shape::P3> {};
template <>
struct Call<Shape::MTX> {
    template <class F, class... I>
    static int Set(F f, _AX_ATTRIBUTE* a, const Sample& s, I... i) { return f(a, s.vd.data(), i...); }
    template <class F, class... I>
    static int Get(F f, _AX_ATTRIBUTE* a, Sample* o, int32_t* pbOK, I... i)
    {
        // Sixteen entries, again filled with a number that the matrix samples do not use.
        o->vd.assign(16, -7.0);
        return f(a, o->vd.data(), i..., pbOK);
    }
};
template <>
struct Call<Shape::TEXT> {
    template <class F, class... I>
    static int Set(F f, _AX_ATTRIBUTE* a, const Sample& s, I... i) { return f(a, s.str.c_str(), i...); }
    template <class F, class... I>
    static int Get(F f, _AX_ATTRIBUTE* a, Sample* o, int32_t* pbOK, I... i)
    {
        // Starts as null because the getter leaves the pointer alone when there is no text or the
        // call is refused, and TakeText is called in those cases too.
        char* pc = nullptr;
        const int iRc = f(a, &pc, &o->nLength, i..., pbOK);
        o->str = anntest::TakeText(pc);
        return iRc;
    }
};
template <>
struct Call<Shape::FRY> {
    template <class F, class... I>
    static int Set(F f, _AX_ATTRIBUTE* a, const Sample& s, I... i)
    {
        // The count follows from the vector, so samples of different lengths need no further
        // setting.
        return f(a, s.vd.data(), static_cast<int32_t>(s.vd.size()), i...);
    }
    template <class F, class... I>
    static int Get(F f, _AX_ATTRIBUTE* a, Sample* o, int32_t* pbOK, I... i)
    {
        // Null to begin with for the same reason as in the text getter: TakeArray runs whatever
        // the return code is.
        double* pd = nullptr;
        const int iRc = f(a, &pd, &o->nLength, i..., pbOK);
        o->vd = anntest::TakeArray(pd, o->nLength);
        return iRc;
    }
};
template <>
struct Call<Shape::FRY2> : Call<Shape::FRY> {};
template <>
struct Call<Shape::FRY3> : Call<Shape::FRY> {};
template <>
struct Call<Shape::PLGN> {
    template <class F, class... I>
    static int Set(F f, _AX_ATTRIBUTE* a, const Sample& s, I... i) { return f(a, s.pzSet.get(), i...); }
    template <class F, class... I>
    static int Get(F f, _AX_ATTRIBUTE* a, Sample* o, int32_t* pbOK, I... i)
    {
        mox::KxmDefaultPolygonSet* p = nullptr;
        const int iRc = f(a, &p, i..., pbOK);
        // The sample becomes the owner of the set handed out and lets go of the one from an
        // earlier read.
        o->pzSet.reset(p);
        return iRc;
    }
};
template <>
struct Call<Shape::ELEM> {
    template <class F, class... I>
    static int Set(F f, _AX_ATTRIBUTE* a, const Sample& s, I... i) { return f(a, s.pz, i...); }
    template <class F, class... I>
    static int Get(F f, _AX_ATTRIBUTE* a, Sample* o, int32_t* pbOK, I... i) { return f(a, &o->pz, i..., pbOK); }
};
template <>
struct Call<Shape::ELEMS> {
    template <class F, class... I>
    static int Set(F f, _AX_ATTRIBUTE* a, const Sample& s, I... i)
    {
        // For a cleared vector this passes a count of 0, which is how the empty list is tried
        // further down.
        return f(a, s.vpz.data(), static_cast<int32_t>(s.vpz.size()), i...);
    }
    template <class F, class... I>
    static int Get(F f, _AX_ATTRIBUTE* a, Sample* o, int32_t* pbOK, I... i)
    {
        _AX_ATTRIBUTE** ap = nullptr;
        const int iRc = f(a, &ap, &o->nLength, i..., pbOK);
        o->vpz = anntest::TakeArray(ap, o->nLength);
        return iRc;
    }
};

// One stem with its accessors brought to common signatures. A null function pointer means that the
// row's Access gives no such accessor, and the tests have to look before they call.
struct Row {
    // Shown by SCOPED_TRACE, since a failure inside the loop over the rows would otherwise not say
    // which stem it was.
    const char* acStem;
    const char* acKey;
    Shape eShape;
    int32_t nIndex;
    // 2 or 5 digits, or another value for an unpadded index.
    int32_t iPad;
    int32_t iKind;
    int32_t iElemKind;
    // These take both indices whatever the row needs; the wrappers made by the row macro drop the
    // spare ones.
    SetFn pfnSet;
    GetFn pfnGet;
    RemoveFn pfnRemove;
    GetWarningFn pfnGetWarning;
    SetWarningFn pfnSetWarning;
};

#define KEL_TEST_IDX_N0
// The comma belongs to the macro, so that a row without indices adds nothing to the call. "a, s
// KEL_TEST_IDX_N2W5" becomes "a, s, i, j", while with N0 it stays "a, s".
#define KEL_TEST_IDX_N1W2 , i
#define KEL_TEST_IDX_N1W5 , i
#define KEL_TEST_IDX_N1U , i
#define KEL_TEST_IDX_N2W2 , i, j
#define KEL_TEST_IDX_N2W5 , i, j
// The number of indices is written down here again instead of being taken from KEL_ANN_IDX_COUNT_,
// so a wrong count there would show up as a failing test.
#define KEL_TEST_NIDX_N0 0
#define KEL_TEST_NIDX_N1W2 1
#define KEL_TEST_NIDX_N1W5 1
#define KEL_TEST_NIDX_N1U 1
#define KEL_TEST_NIDX_N2W2 2
#define KEL_TEST_NIDX_N2W5 2

// Turns one .def row into one Row initializer. Each accessor slot is a WHEN and UNLESS pair, of
// which one leaves its content and the other nothing, so the slot holds either a function or
// nullptr and an accessor that does not exist is never named. The lambdas capture nothing, which
// is what lets them convert to plain function pointers. The void casts keep i and j from counting
// as unused in rows with fewer indices.
#define KEL_ANN_STEM_CHECKED(Stem, Key, Value, Index, Access, Kind, ElemKind, GetCheck, SetCheck)           \
    {#Stem,                                                                                                  \
     Key,                                                                                                    \
     Shape::Value,                                                                                           \
     KEL_TEST_NIDX_##Index,                                                                                  \
     KEL_ANN_IDX_PAD_##Index,                                                                                \
     KEL_AN_##Kind,                                                                                          \
     KEL_AN_##ElemKind,                                                                                      \
     KEL_ANN_WHEN(S, Access)([](_AX_ATTRIBUTE * a, const Sample& s, int32_t i, int32_t j) {                  \
         (void)i, (void)j;                                                                                   \
         return Call<Shape::Value>::Set(&q3_Set##Stem, a, s KEL_TEST_IDX_##Index);                           \
     }) KEL_ANN_UNLESS(S, Access)(nullptr),                                                                  \
     KEL_ANN_WHEN(G, Access)([](_AX_ATTRIBUTE * a, Sample * o, int32_t i, int32_t j, int32_t* pbOK) {        \
         (void)i, (void)j;                                                                                   \
         return Call<Shape::Value>::Get(&q3_Get##Stem, a, o, pbOK KEL_TEST_IDX_##Index);                     \
     }) KEL_ANN_UNLESS(G, Access)(nullptr),                                                                  \
     KEL_ANN_WHEN(R, Access)(&q3_Remove##Stem) KEL_ANN_UNLESS(R, Access)(nullptr),                           \
     KEL_ANN_WHEN(GW, Access)([](_AX_ATTRIBUTE * a, int32_t i, int32_t j, int32_t e, int32_t* piStat,         \
                                 char** ppcMsg, int32_t* pbOK) {                                             \
         (void)i, (void)j;                                                                                   \
         return q3_Get##Stem##Warning(a KEL_TEST_IDX_##Index, e, piStat, ppcMsg, pbOK);                      \
     }) KEL_ANN_UNLESS(GW, Access)(nullptr),                                                                 \
     KEL_ANN_WHEN(SW, Access)([](_AX_ATTRIBUTE * a, int32_t i, int32_t j, int32_t e, int32_t iStat,           \
                                 const char* pcMsg) {                                                        \
         (void)i, (void)j;                                                                                   \
         return q3_Set##Stem##Warning(a KEL_TEST_IDX_##Index, e, iStat, pcMsg);                              \
     }) KEL_ANN_UNLESS(SW, Access)(nullptr)},

const Row s_azRow[] = {
#include "vuq_element/annotation/KelAnnotationStems_Relation.def"
#include "vuq_element/annotation/KelAnnotationStems_Common.def"
#include "vuq_element/annotation/KelAnnotationStems_Locator.def"
#include "vuq_element/annotation/KelAnnotationStems_Note.def"
#include "vuq_element/annotation/KelAnnotationStems_Leader.def"
#include "vuq_element/annotation/KelAnnotationStems_Text.def"
#include "vuq_element/annotation/KelAnnotationStems_Gdt.def"
#include "vuq_element/annotation/KelAnnotationStems_DataCell.def"
#include "vuq_element/annotation/KelAnnotationStems_Dimension.def"
#include "vuq_element/annotation/KelAnnotationStems_DatumTarget.def"
#include "vuq_element/annotation/KelAnnotationStems_StructuredValue.def"
#include "vuq_element/annotation/KelAnnotationStems_Table.def"
#include "vuq_element/annotation/KelAnnotationStems_Balloon.def"
#include "vuq_element/annotation/KelAnnotationStems_SpotWeld.def"
#include "vuq_element/annotation/KelAnnotationStems_Roughness.def"
#include "vuq_element/annotation/KelAnnotationStems_LineWeld.def"
#include "vuq_element/annotation/KelAnnotationStems_FreeSymbol.def"
};
#undef KEL_ANN_STEM_CHECKED

// The indices a row is exercised with and the key suffix they must give.
struct IndexUse {
    // -1 where the row takes no such component.
    int32_t i;
    int32_t j;
    // Written out by hand, so that the padding is compared with a fixed text and not with the
    // output of the code under test.
    const char* acSuffix;
};

IndexUse IndexOf(const Row& r)
{
    // The default branch serves rows with two indices, which come in the widths 2 and 5 only.
    switch (r.nIndex) {
    case 0:
        return {-1, -1, ""};
    case 1:
        // 99 is the largest index that fits two digits, so the upper edge is tried on the good
        // side here and with 100 in the test of refused indices. 12 needs three leading zeros to
        // fill five digits.
        return r.iPad == 2 ? IndexUse{99, -1, "/99"} : r.iPad == 5 ? IndexUse{12, -1, "/00012"} : IndexUse{4, -1, "/4"};
    default:
        // The two values differ, so exchanged components would give "/07/03" and miss the expected
        // key.
        return r.iPad == 2 ? IndexUse{3, 7, "/03/07"} : IndexUse{12, 7, "/00012/00007"};
    }
}

std::string KeyOf(const Row& r)
{
    // For a row with two indices of width 2, the key "a" becomes "a/03/07".
    return std::string(r.acKey) + IndexOf(r).acSuffix;
}

// The kind of annotation a row is tried on: its own kind, a note where any
// composite (or any kind) will do.
int32_t HostKind(const Row& r)
{
    // An annotation made with a kind would already hold a value under this key, and the first
    // read, which expects none, would find it.
    if (std::string(r.acKey) == "$ann/typeof")
        return 0; // the row is the kind itself
    return r.iKind == KEL_AN_ANY || r.iKind == KEL_AN_ANY_COMPOSITE ? KEL_AN_NOTE : r.iKind;
}

// Text, array and list getters have a length output.
bool HasLength(const Row& r)
{
    switch (r.eShape) {
    case Shape::TEXT:
    case Shape::FRY:
    case Shape::FRY2:
    case Shape::FRY3:
    case Shape::ELEMS:
        return true;
    default:
        return false;
    }
}

// A kind that the row's kind check refuses.
int32_t WrongKind(const Row& r)
{
    // A row for composites gets a text, a note row gets a GDT annotation, and the remaining rows
    // get a note.
    return r.iKind == KEL_AN_ANY_COMPOSITE ? KEL_AN_TEXT : (r.iKind == KEL_AN_NOTE ? KEL_AN_GDT : KEL_AN_NOTE);
}

// The height is the only thing that varies, so two triangles made with different dZ differ in each
// vertex.
std::unique_ptr<mox::KxmDefaultPolygonSet> Triangle(double dZ)
{
    std::unique_ptr<mox::KxmDefaultPolygonSet> p(new mox::KxmDefaultPolygonSet(2, 2));
    p->AddVertex({0, 0, dZ});
    p->AddVertex({1, 0, dZ});
    p->AddVertex({0, 1, dZ});
    // The polygon names the three vertices 1 to 3, not 0 to 2.
    const int64_t ai[] = {1, 2, 3};
    p->AddPolygon(3, ai, nullptr, nullptr);
    return p;
}

// Runs over the whole table in each test, so a new .def row is covered without a new test. The
// order of calls matters within a row: Make with k 1 builds on what Make with k 0 left in
// m_zFirstList.
class StemTableTest : public anntest::AnnotationFixture {
protected:
    // The k-th sample value of a row's shape (k 0 or 1).
    Sample Make(const Row& r, int k)
    {
        Sample s;
        // The simple fields are filled for each shape, as it costs nothing; the Call type of the
        // row picks the one it needs.
        s.i = k == 0 ? 7 : -3;
        s.d = k == 0 ? 2.5 : -0.125;
        // The second text is empty on purpose: it has to be read back as a found value of length
        // 0, not as an absent one.
        s.str = k == 0 ? "first text" : "";
        switch (r.eShape) {
        case Shape::P3:
        case Shape::P3C:
        case Shape::P3V:
            s.vd = k == 0 ? std::vector<double>{1, 2, 3} : std::vector<double>{-4, 5.5, 6};
            break;
        case Shape::MTX:
            // Gives 0 to 15 for the first sample and 10 to 25 for the second, so an entry in the
            // wrong place does not go unnoticed.
            for (int n = 0; n < 16; ++n)
                s.vd.push_back(n + 10.0 * k);
            break;
        case Shape::FRY:
        case Shape::FRY2:
        case Shape::FRY3:
            // The second array is shorter than the first, so elements left over from six would
            // show when only three are expected.
            s.vd = k == 0 ? std::vector<double>{1, 2, 3, 4, 5, 6} : std::vector<double>{9, 8, 7};
            break;
        case Shape::PLGN:
            // k serves as the height, 0 or 1, which makes the sets distinguishable by any vertex.
            s.pzSet.reset(Triangle(k).release());
            break;
        case Shape::ELEM:
            // Where any element kind will do, a text is used; otherwise the setter would refuse
            // the element.
            s.pz = NewAnnotation(r.iElemKind == KEL_AN_ANY ? KEL_AN_TEXT : r.iElemKind);
            break;
        case Shape::ELEMS:
            // Fresh annotations on each call, so that handles from one row do not turn up in the
            // next.
            s.vpz = {NewAnnotation(KEL_AN_LEADER), NewAnnotation(KEL_AN_LEADER)};
            if (k == 1)
                s.vpz[0] = m_zFirstList.vpz[1]; // one already related, one new
            break;
        default:
            break;
        }
        // Stored after the switch, once the list is complete, because the second sample takes an
        // entry from it.
        if (k == 0)
            m_zFirstList = s;
        return s;
    }

    // What the getter must give after the samples were set in order.
    static void ExpectReadBack(const Row& r, const Sample& zWant, const Sample& zGot, const Sample* pzEarlier)
    {
        // The shape decides which field counts; the others still hold whatever Make or an earlier
        // read put there.
        switch (r.eShape) {
        case Shape::INT:
        case Shape::ENUM:
            EXPECT_EQ(zWant.i, zGot.i);
            break;
        case Shape::DBL:
            // Exact comparison is fine here, since 2.5 and -0.125 have exact binary forms and
            // nothing is computed on the way.
            EXPECT_EQ(zWant.d, zGot.d);
            break;
        case Shape::TEXT:
            EXPECT_EQ(zWant.str, zGot.str);
            // Compares with the size of the string, so a terminator counted by mistake would give
            // 11 for the ten characters of "first text".
            EXPECT_EQ(static_cast<int32_t>(zWant.str.size()), zGot.nLength);
            break;
        case Shape::P3:
        case Shape::P3C:
        case Shape::P3V:
        case Shape::MTX:
        case Shape::FRY:
        case Shape::FRY2:
        case Shape::FRY3:
            EXPECT_EQ(zWant.vd, zGot.vd);
            break;
        case Shape::PLGN:
            // ASSERT leaves this function when the set is null, which protects the access to its
            // vertices below; the calling test goes on.
            ASSERT_NE(nullptr, zGot.pzSet);
            EXPECT_NE(zWant.pzSet.get(), zGot.pzSet.get()) << "the reader gets its own clone";
            // One vertex is enough, as it carries the height that tells the two samples apart.
            EXPECT_EQ(zWant.pzSet->GetVertexCoord(1), zGot.pzSet->GetVertexCoord(1));
            break;
        case Shape::ELEM:
            EXPECT_EQ(zWant.pz, zGot.pz) << "the later reference replaces the earlier one";
            break;
        case Shape::ELEMS: {
            // A list setter adds to the list present, each entry once.
            std::vector<_AX_ATTRIBUTE*> v = pzEarlier != nullptr ? pzEarlier->vpz : std::vector<_AX_ATTRIBUTE*>();
            // With A, B set first and B, C set after, the expected list is A, B, C: B is not
            // doubled and the order of first insertion stays.
            for (_AX_ATTRIBUTE* pz : zWant.vpz)
                if (std::find(v.begin(), v.end(), pz) == v.end())
                    v.push_back(pz);
            EXPECT_EQ(v, zGot.vpz);
            EXPECT_EQ(static_cast<int32_t>(v.size()), zGot.nLength);
            break;
        }
        default:
            break;
        }
    }

    // Despite its name, it takes the first sample of whatever shape was made last with k 0; only
    // the list rows read it.
    Sample m_zFirstList;
};

TEST_F(StemTableTest, EveryRowSetsGetsReplacesAndRemoves)
{
    for (const Row& r : s_azRow) {
        // A round trip needs both accessors; rows with only one of them are left to the other
        // tests.
        if (r.pfnGet == nullptr || r.pfnSet == nullptr)
            continue;
        SCOPED_TRACE(r.acStem);
        _AX_ATTRIBUTE* pzAn = NewAnnotation(HostKind(r));
        const IndexUse zIdx = IndexOf(r);
        Sample zGot;
        // Neither 0 nor 1, so the next check shows that the getter really cleared the flag.
        int32_t bOK = -1;
        ASSERT_EQ(0, r.pfnGet(pzAn, &zGot, zIdx.i, zIdx.j, &bOK));
        EXPECT_EQ(0, bOK);
        if (HasLength(r)) {
            EXPECT_EQ(0, zGot.nLength) << "no length without a value";
        }

        const Sample zFirst = Make(r, 0);
        ASSERT_EQ(0, r.pfnSet(pzAn, zFirst, zIdx.i, zIdx.j));
        // Looks at the attribute itself. Setter and getter build the key in the same way, so a
        // wrong padding would cancel out if only the values were compared.
        EXPECT_TRUE(HasKey(pzAn, KeyOf(r))) << KeyOf(r);
        ASSERT_EQ(0, r.pfnGet(pzAn, &zGot, zIdx.i, zIdx.j, &bOK));
        // Stops here when nothing was found, as the comparison would otherwise look at stale or
        // empty outputs.
        ASSERT_EQ(1, bOK);
        ExpectReadBack(r, zFirst, zGot, nullptr);

        const Sample zSecond = Make(r, 1);
        // Set again without a removal in between: single values must be replaced, whereas lists
        // grow.
        ASSERT_EQ(0, r.pfnSet(pzAn, zSecond, zIdx.i, zIdx.j));
        ASSERT_EQ(0, r.pfnGet(pzAn, &zGot, zIdx.i, zIdx.j, &bOK));
        ASSERT_EQ(1, bOK);
        // The first sample goes along because the expected list is made of both; the other shapes
        // ignore it.
        ExpectReadBack(r, zSecond, zGot, &zFirst);

        // A row that can be set and read must also offer removal.
        ASSERT_NE(nullptr, r.pfnRemove);
        // One call without indices has to clear the entry made under an index as well.
        ASSERT_EQ(0, r.pfnRemove(pzAn));
        EXPECT_FALSE(HasKey(pzAn, KeyOf(r)));
        bOK = -1;
        ASSERT_EQ(0, r.pfnGet(pzAn, &zGot, zIdx.i, zIdx.j, &bOK));
        EXPECT_EQ(0, bOK);
        // Nothing is left by now, and removing again must still return 0.
        EXPECT_EQ(0, r.pfnRemove(pzAn)) << "removing an absent property";
    }
}

TEST_F(StemTableTest, WarningRecordsReadBackAndReadingAPropertyMarksThem)
{
    for (const Row& r : s_azRow) {
        // The round trip for values does not touch warnings, so rows are chosen here by the
        // warning getter alone.
        if (r.pfnGetWarning == nullptr)
            continue;
        SCOPED_TRACE(r.acStem);
        _AX_ATTRIBUTE* pzAn = NewAnnotation(HostKind(r));
        const IndexUse zIdx = IndexOf(r);
        int32_t iStat = 0;
        char* pcMsg = nullptr;
        int32_t bOK = -1;
        EXPECT_EQ(99, r.pfnGetWarning(pzAn, zIdx.i, zIdx.j, KEL_ANN_WARNING_READER, &iStat, nullptr, &bOK))
            << "a record never written is a failure, not an absent value";
        if (r.pfnSetWarning == nullptr) {
            // Written by hand where no setter exists.
            Attr(pzAn)->SetIntegerProperty((KeyOf(r) + "/$wrn/reader/stat").c_str(), 1);
            Attr(pzAn)->SetTextProperty((KeyOf(r) + "/$wrn/reader/msg").c_str(), "lost digits");
        } else {
            ASSERT_EQ(0, r.pfnSetWarning(pzAn, zIdx.i, zIdx.j, KEL_ANN_WARNING_READER, 1, "lost digits"));
            // A second record for the other side, with a different status, to show later that
            // reading the property changes only the reader's record.
            ASSERT_EQ(0, r.pfnSetWarning(pzAn, zIdx.i, zIdx.j, KEL_ANN_WARNING_WRITER, 5, "kept"));
        }
        // Checks the stored form, a status under the property's own key, whichever way it was
        // written above.
        EXPECT_EQ(1, IntAt(pzAn, KeyOf(r) + "/$wrn/reader/stat"));
        ASSERT_EQ(0, r.pfnGetWarning(pzAn, zIdx.i, zIdx.j, KEL_ANN_WARNING_READER, &iStat, &pcMsg, &bOK));
        EXPECT_EQ(1, bOK);
        EXPECT_EQ(1, iStat);
        EXPECT_EQ("lost digits", anntest::TakeText(pcMsg));
        // The warning side has to be a known one: these values fail even though a record exists
        // for the property.
        for (int32_t eBad : {0, 3, 8})
            EXPECT_EQ(99, r.pfnGetWarning(pzAn, zIdx.i, zIdx.j, eBad, &iStat, nullptr, &bOK)) << eBad;
        if (r.pfnSetWarning != nullptr) {
            EXPECT_EQ(99, r.pfnSetWarning(pzAn, zIdx.i, zIdx.j, 3, 1, "x"));
        }

        // Rows without a getter and setter pair have no property read that could change the
        // record, so they end here.
        if (r.pfnGet == nullptr || r.pfnSet == nullptr)
            continue;
        ASSERT_EQ(0, r.pfnSet(pzAn, Make(r, 0), zIdx.i, zIdx.j));
        Sample zGot;
        // This read runs the getter's hook, which moves the reader's status from 1 to 2; the set
        // before it only provides a value to be found.
        ASSERT_EQ(0, r.pfnGet(pzAn, &zGot, zIdx.i, zIdx.j, &bOK));
        ASSERT_EQ(1, bOK);
        EXPECT_EQ(2, IntAt(pzAn, KeyOf(r) + "/$wrn/reader/stat")) << "read once, no longer unread";
        EXPECT_EQ(5, IntAt(pzAn, KeyOf(r) + "/$wrn/writer/stat")) << "other statuses stay";
        if (r.pfnRemove != nullptr) {
            ASSERT_EQ(0, r.pfnRemove(pzAn));
            // The record is stored below the property's key but outlives the property. The null
            // argument also shows that the message output may be left out.
            ASSERT_EQ(0, r.pfnGetWarning(pzAn, zIdx.i, zIdx.j, KEL_ANN_WARNING_READER, &iStat, nullptr, &bOK))
                << "removing the property keeps its warnings";
            EXPECT_EQ(2, iStat);
        }
    }
}

TEST_F(StemTableTest, NullHandlesAndNullOutputsAreRefused)
{
    for (const Row& r : s_azRow) {
        SCOPED_TRACE(r.acStem);
        QrvErrorLogScope zLog;
        // Serves as the input of the setters and, since its content no longer matters, as the
        // output of the getter.
        Sample z = Make(r, 0);
        int32_t bOK = -1;
        if (r.pfnGet != nullptr) {
            EXPECT_EQ(99, r.pfnGet(nullptr, &z, IndexOf(r).i, IndexOf(r).j, &bOK));
            _AX_ATTRIBUTE* pzAn = NewAnnotation(HostKind(r));
            // A valid handle this time, so that the null found flag is the only thing wrong.
            EXPECT_EQ(99, r.pfnGet(pzAn, &z, IndexOf(r).i, IndexOf(r).j, nullptr));
        }
        if (r.pfnSet != nullptr) {
            EXPECT_EQ(99, r.pfnSet(nullptr, z, IndexOf(r).i, IndexOf(r).j));
        }
        if (r.pfnRemove != nullptr) {
            EXPECT_EQ(99, r.pfnRemove(nullptr));
        }
        if (r.pfnGetWarning != nullptr) {
            // The status output is lent from the sample; only the null handle should make this
            // fail.
            EXPECT_EQ(99, r.pfnGetWarning(nullptr, IndexOf(r).i, IndexOf(r).j, 1, &z.i, nullptr, &bOK));
        }
        if (r.pfnSetWarning != nullptr) {
            EXPECT_EQ(99, r.pfnSetWarning(nullptr, IndexOf(r).i, IndexOf(r).j, 1, 1, "x"));
            _AX_ATTRIBUTE* pzAn = NewAnnotation(HostKind(r));
            EXPECT_EQ(99, r.pfnSetWarning(pzAn, IndexOf(r).i, IndexOf(r).j, 1, 1, nullptr)) << "a null message";
        }
    }
}

TEST_F(StemTableTest, IndicesOutsideTheirFieldAreRefused)
{
    for (const Row& r : s_azRow) {
        // Rows without indices ignore i and j, so there is nothing for them to refuse.
        if (r.nIndex == 0 || (r.pfnGet == nullptr && r.pfnSet == nullptr))
            continue;
        SCOPED_TRACE(r.acStem);
        _AX_ATTRIBUTE* pzAn = NewAnnotation(HostKind(r));
        const Sample z = Make(r, 0);
        const IndexUse zGood = IndexOf(r);
        // A negative first index is wrong for each width. The second one stays valid, so a failure
        // can come only from the first.
        std::vector<IndexUse> vBad = {{-1, zGood.j, ""}};
        if (r.iPad == 2 || r.iPad == 5)
            vBad.push_back({r.iPad == 2 ? 100 : 100000, zGood.j, ""});
        // Here the first index is good, which proves that the second is checked by itself.
        if (r.nIndex == 2)
            vBad.push_back({zGood.i, -1, ""});
        for (const IndexUse& zBad : vBad) {
            QrvErrorLogScope zLog;
            Sample zGot;
            int32_t bOK = -1;
            if (r.pfnGet != nullptr) {
                EXPECT_EQ(99, r.pfnGet(pzAn, &zGot, zBad.i, zBad.j, &bOK)) << zBad.i << "," << zBad.j;
                // If the getter cleared the flag before its check, this would be 0.
                EXPECT_EQ(-1, bOK) << "the found flag is cleared only after the check";
            }
            if (r.pfnSet != nullptr) {
                EXPECT_EQ(99, r.pfnSet(pzAn, z, zBad.i, zBad.j)) << zBad.i << "," << zBad.j;
            }
        }
    }
}

TEST_F(StemTableTest, ElementRowsCheckBothKinds)
{
    for (const Row& r : s_azRow) {
        // The getter is called below without a test for null, so an element row with a setter is
        // expected to have a getter too.
        if ((r.eShape != Shape::ELEM && r.eShape != Shape::ELEMS) || r.pfnSet == nullptr)
            continue;
        SCOPED_TRACE(r.acStem);
        const Sample z = Make(r, 0);
        Sample zGot;
        int32_t bOK = -1;
        // The annotation of the wrong kind: 10 and nothing related.
        _AX_ATTRIBUTE* pzWrong = NewAnnotation(WrongKind(r));
        {
            QrvErrorLogScope zLog;
            // The kind of the annotation is checked before anything is written, so the valid
            // element in z does not help.
            EXPECT_EQ(10, r.pfnSet(pzWrong, z, IndexOf(r).i, IndexOf(r).j));
            EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "Invalid arguments."));
        }
        EXPECT_FALSE(HasKey(pzWrong, KeyOf(r)));
        EXPECT_EQ(10, r.pfnGet(pzWrong, &zGot, IndexOf(r).i, IndexOf(r).j, &bOK));
        // The flag tells whether the handle is an annotation at all, which is true here; only its
        // kind is wrong. Callers must not read it as a found element unless the return code is 0.
        EXPECT_EQ(1, bOK) << "the found flag keeps what the annotation test said";
        // A handle of no attribute fails the annotation test itself.
        _AX_ATTRIBUTE* pzFace = reinterpret_cast<_AX_ATTRIBUTE*>(m_zCubeA.vFace[0]);
        EXPECT_EQ(9, r.pfnGet(pzFace, &zGot, IndexOf(r).i, IndexOf(r).j, &bOK));
        // Only the single setter is tried. Set_ELEM runs the kind check on the raw handle, whereas
        // Set_ELEMS first converts the handle to an attribute and so fails in another place.
        if (r.eShape == Shape::ELEM) {
            EXPECT_EQ(9, r.pfnSet(pzFace, z, IndexOf(r).i, IndexOf(r).j));
        }
        // No annotation at all.
        _AX_ATTRIBUTE* pzPlain = NewAnnotation(0);
        EXPECT_EQ(10, r.pfnSet(pzPlain, z, IndexOf(r).i, IndexOf(r).j));
        EXPECT_EQ(10, r.pfnGet(pzPlain, &zGot, IndexOf(r).i, IndexOf(r).j, &bOK));
        // Same code as for the wrong kind, but the flag differs: without a kind the handle is no
        // annotation.
        EXPECT_EQ(0, bOK);
        // Lists do not compare the kinds of their entries, and a row that accepts any kind has no
        // wrong one to offer.
        if (r.eShape != Shape::ELEM || r.iElemKind == KEL_AN_ANY)
            continue;
        // The referenced element: of the wrong kind 20, no annotation 0.
        _AX_ATTRIBUTE* pzAn = NewAnnotation(HostKind(r));
        Sample zOther = z;
        // A text is the wrong element for each row except one that wants a text, and that one gets
        // a leader.
        zOther.pz = NewAnnotation(r.iElemKind == KEL_AN_TEXT ? KEL_AN_LEADER : KEL_AN_TEXT);
        EXPECT_EQ(20, r.pfnSet(pzAn, zOther, IndexOf(r).i, IndexOf(r).j));
        // Kind 0 makes an attribute without a kind, which the setter passes over and does not
        // refuse.
        zOther.pz = NewAnnotation(0);
        EXPECT_EQ(0, r.pfnSet(pzAn, zOther, IndexOf(r).i, IndexOf(r).j));
        EXPECT_FALSE(HasKey(pzAn, KeyOf(r))) << "an element that is no annotation is not related";
    }
}

TEST_F(StemTableTest, ListRowsCheckEveryEntryBeforeTheFirstWrite)
{
    for (const Row& r : s_azRow) {
        if (r.eShape != Shape::ELEMS || r.pfnSet == nullptr)
            continue;
        SCOPED_TRACE(r.acStem);
        _AX_ATTRIBUTE* pzAn = NewAnnotation(HostKind(r));
        Sample z = Make(r, 0);
        // The null goes behind a good entry, so a setter that checked while inserting would
        // already have related the first one.
        z.vpz.insert(z.vpz.begin() + 1, nullptr);
        EXPECT_EQ(99, r.pfnSet(pzAn, z, IndexOf(r).i, IndexOf(r).j));
        // An empty result shows that the checking pass came first; the return code alone could
        // not.
        EXPECT_TRUE(RelatedUnder(pzAn, KeyOf(r)).empty()) << "the entry before the bad one is not related";
        z.vpz.clear();
        // The vector is empty, so the setter gets the count 0 and its own argument check refuses
        // it.
        EXPECT_EQ(99, r.pfnSet(pzAn, z, IndexOf(r).i, IndexOf(r).j)) << "an empty list";
    }
}

TEST_F(StemTableTest, ValuesOfAnotherKindUnderTheKeyFail)
{
    for (const Row& r : s_azRow) {
        // Element rows read relations and not typed values, so a value of another type does not
        // concern them.
        if (r.pfnGet == nullptr || r.eShape == Shape::ELEM || r.eShape == Shape::ELEMS)
            continue;
        SCOPED_TRACE(r.acStem);
        _AX_ATTRIBUTE* pzAn = NewAnnotation(HostKind(r));
        // The stored type is always one the getter does not expect. The text "7" would convert to
        // an integer without trouble, so this also shows that no conversion takes place.
        if (r.eShape == Shape::INT || r.eShape == Shape::ENUM)
            Attr(pzAn)->SetTextProperty(KeyOf(r).c_str(), "7");
        else
            Attr(pzAn)->SetIntegerProperty(KeyOf(r).c_str(), 7);
        Sample zGot;
        int32_t bOK = -1;
        QrvErrorLogScope zLog;
        // A value of the wrong type has to be a failure. Returning 0 with a cleared flag would
        // make it look as if the property were absent.
        EXPECT_EQ(99, r.pfnGet(pzAn, &zGot, IndexOf(r).i, IndexOf(r).j, &bOK));
    }
}

} // namespace
