// Kinematics elements: creation, and every property written, read back,
// compared with what the object model holds, and removed, driven by the
// same property table the functions are made from; then the list rules,
// the refused inputs and the stored type codes.
#include "vuq_element/annotation/KelKinematics.h"

#include "vuq_element/qox3_interface/q3_TestSupport.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"
#include "vuq_qox3/xml/KelQox3XmlWriter.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "mox_model/scope/KxmPropertyType.h"

#include "testing/ErrorLogScope.h"
#include "testing/SessionArchive.h"
#include "testing/TestDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using mox::KxmAttribute;
using mox::KxmElement;
using mox::KxmOccurrence;
using mox::KxmSmartPtr;

// Gives the C handle that the q3_ functions take for an attribute of the object model. The lookup
// goes through the Qox2 side of the element, and the cast is needed because _AX_ATTRIBUTE is a
// type of its own. AttrOf goes the opposite way.
_AX_ATTRIBUTE* HandleOf(const KxmSmartPtr<KxmAttribute>& pz)
{
    return reinterpret_cast<_AX_ATTRIBUTE*>(vuq::KelElementCast::GetQox2Attribute(pz));
}

// The result is a smart pointer. Where a test keeps just the raw pointer from Get(), it relies on
// the owning tree to hold the attribute.
KxmSmartPtr<KxmAttribute> AttrOf(_AX_ATTRIBUTE* pz)
{
    return vuq::KelElementCast::GetQox3Attribute(reinterpret_cast<AX_ELEMENT*>(pz));
}

// Copies the text before freeing it. A null pointer becomes "<null>", because a std::string must
// not be built from null and a missing text must differ from an empty one in a comparison. The
// caller's own pointer is not reset, so it dangles afterwards.
std::string Take(char* pc)
{
    const std::string str = pc != nullptr ? pc : "<null>";
    void* pv = pc;
    ax_free(&pv);
    return str;
}

// n must be the count that came with the array. The array is freed and the elements it pointed to
// are left alone, so the returned pointers can be compared with those handed to the setter.
template <class T>
std::vector<T*> TakeArray(T** ap, int n)
{
    std::vector<T*> v(ap, ap + n);
    q3test::FreeArray(ap);
    return v;
}

// What the object model holds under a key of the attribute: the stored
// type code (5 for relations, 0 for nothing).
uint32_t StoredType(_AX_ATTRIBUTE* pzAttr, const std::string& strKey)
{
    // Asks the object model directly instead of using a getter. A getter and a setter that agreed
    // on the same wrong key would pass a plain round trip, but not this check.
    return AttrOf(pzAttr)->OnGetPropertyTypeForVuqInternalUse(mox::KxmPropertyKey(strKey.c_str())).GetValue();
}

// Reads the relations without the list getters, so a test can count what is stored even where a
// getter would report nothing, as with two entries under a one-attribute property.
std::vector<KxmSmartPtr<KxmElement>> Related(_AX_ATTRIBUTE* pzAttr, const std::string& strKey)
{
    std::vector<KxmSmartPtr<KxmElement>> v;
    AttrOf(pzAttr)->GetElementPropertyAsElement(strKey.c_str(), nullptr, &v);
    return v;
}

// An assembly tree that shows two parts: the owner of the kinematics
// elements and the occurrences their lists refer to.
class KinematicsTest : public q3test::Q3ModelFixture {
public:
    _AX_ATTRIBUTE* NewJoint() { return New(&q3_CreateKinematicsJoint); }
    _AX_ATTRIBUTE* NewMechanism() { return New(&q3_CreateKinematicsMechanism); }
    _AX_ATTRIBUTE* NewRigidGroup() { return New(&q3_CreateKinematicsRigidGroup); }
    // A raw pointer into m_zAssembly, usable until ReleaseElements drops that part.
    mox::KxmElementOwner* Owner() const { return m_zAssembly.pzTree.Get(); }
    // Index 0 shows part A and 1 shows part B, in the order SetUp adds them; at() throws for any
    // other index.
    KxmOccurrence* Child(size_t i) const { return m_vpzChild.at(i).Get(); }

    // Three distinct entries of each list kind.
    std::vector<_AX_ATTRIBUTE*> Attributes() { return {NewJoint(), NewRigidGroup(), NewJoint()}; }
    std::vector<KxmOccurrence*> Occurrences() const
    {
        // Index 2 is the root, which ARefusedEntryKeepsTheOldListWhole relies on.
        return {Child(0), Child(1), m_zAssembly.pzTree->GetRootOccurrence().Get()};
    }
    // Mixes occurrences with an attribute, since an element list takes both. Child 1 comes before
    // child 0, so a list that came back in tree order would be noticed. A call makes a new rigid
    // group, so keep the returned vector for the later comparison instead of calling again.
    std::vector<KxmElement*> Elements()
    {
        // The smart pointer from AttrOf is gone at the end of this statement; the rigid group
        // lives on in the tree that owns it.
        return {Child(1), AttrOf(NewRigidGroup()).Get(), Child(0)};
    }

protected:
    void SetUp() override
    {
        Q3ModelFixture::SetUp();
        m_zPartA = MakePart();
        m_zPartB = MakePart();
        m_zAssembly = MakePart(2, "");
        const KxmSmartPtr<KxmOccurrence> pzRoot = m_zAssembly.pzTree->GetRootOccurrence();
        for (const q3test::Part* pzPart : {&m_zPartA, &m_zPartB})
            m_vpzChild.push_back(pzRoot->AddChildOccurrenceFromOccTree(pzPart->pzTree)->GetChildOccurrence());
    }
    // Lets go in the reverse order of SetUp: first the occurrences, then the assembly that shows
    // the parts, then the parts themselves.
    void ReleaseElements() override
    {
        m_vpzChild.clear();
        m_zAssembly = q3test::Part();
        m_zPartB = q3test::Part();
        m_zPartA = q3test::Part();
    }

private:
    // Uses EXPECT because the fatal ASSERT macros cannot stand in a function that returns a value.
    // After a failed creation the test therefore goes on with a null handle.
    _AX_ATTRIBUTE* New(int (*fnCreate)(mox::KxmElementOwner*, _AX_ATTRIBUTE**))
    {
        _AX_ATTRIBUTE* pz = nullptr;
        EXPECT_EQ(0, fnCreate(Owner(), &pz));
        EXPECT_NE(pz, nullptr);
        return pz;
    }

    q3test::Part m_zPartA;
    q3test::Part m_zPartB;
    q3test::Part m_zAssembly;
    std::vector<KxmSmartPtr<KxmOccurrence>> m_vpzChild;
};

// ---- One round trip per value shape ----

struct Row;
using RoundTrip = std::function<void(KinematicsTest&, const Row&)>;

// One property of the table together with the check for its value shape. The rows are built by the
// macro further down, so a property added to the table is tested without further code here.
struct Row {
    const char* acStem;
    const char* acElement;
    const char* acProperty;
    // Receives the row again as an argument, so the lambda in the table needs no capture.
    RoundTrip fnRoundTrip;

    // Builds the expected key independently of the tested functions: the property
    // "OccurrenceArray" gives "$OccurrenceArray", and a per-axis property gets "X", "Y" or "Z"
    // appended.
    std::string Key(const char* acSuffix = "") const { return std::string("$") + acProperty + acSuffix; }
    // The name under which an accessor logs, for example "q3_Get" and "KinematicsJointRatio"
    // joined.
    std::string Name(const char* acVerb) const { return std::string("q3_") + acVerb + acStem; }
};

// A null handle is refused by every accessor and logged under its name
// (a remover under the key removal's name).
void ExpectNullHandleRefused(const Row& r, const std::function<int()>& fnGet, const std::function<int()>& fnSet,
                             const std::function<int()>& fnRemove)
{
    // The three calls arrive as closures because their parameter lists differ from shape to shape.
    // The caller binds valid values for the other arguments, so the null handle is what gets
    // refused.
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, fnGet());
    EXPECT_TRUE(zLog.Has(r.Name("Get").c_str(), "")) << q3test::StackText();
    EXPECT_TRUE(zLog.Has("KxuRuntimeError", "pzAttr"));
    // Separates the getter's log entries from those of the setter called next; the same is done
    // before the remover.
    erClear();
    EXPECT_EQ(99, fnSet());
    EXPECT_TRUE(zLog.Has(r.Name("Set").c_str(), "")) << q3test::StackText();
    erClear();
    EXPECT_EQ(99, fnRemove());
    EXPECT_TRUE(zLog.Has("st_RemoveKey", ""));
}

// Selector values: those with a suffix, then those that address the bare key.
const std::vector<std::pair<int, const char*>> AXES = {{1, "X"}, {2, "Y"}, {3, "Z"}, {0, ""}, {4, ""}, {-1, ""}};
// 0 and 3 lie just outside the named values on either side. Casting them to the enum is well
// defined, because the enum has int32_t as its fixed underlying type.
const std::vector<std::pair<int, const char*>> ACTUATIONS = {{1, "Length"}, {2, "Angle"}, {0, ""}, {3, ""}};

// Takes a text property through its whole life: absent, written, emptied, removed, removed again,
// then the refused arguments. The selector is bound into the callables, so plain texts and texts
// per actuation share the steps. A joint serves for mechanism and rigid group rows too, as the
// functions accept any attribute.
void CheckTextAt(KinematicsTest& t, const Row& r, const char* acSuffix,
                 const std::function<int(_AX_ATTRIBUTE*, char**, int*, int*)>& get,
                 const std::function<int(_AX_ATTRIBUTE*, const char*)>& set,
                 const std::function<int(_AX_ATTRIBUTE*)>& remove)
{
    SCOPED_TRACE(r.Key(acSuffix));
    _AX_ATTRIBUTE* pz = t.NewJoint();
    char* pc = nullptr;
    // 7 and -1 are values the getter does not produce here, so an output it failed to write shows
    // up.
    int n = 7;
    int bOK = -1;
    ASSERT_EQ(0, get(pz, &pc, &n, &bOK));
    EXPECT_EQ(0, bOK);
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, pc);
    ASSERT_EQ(0, set(pz, "slider \xC3\xA4"));
    EXPECT_EQ(uint32_t(mox::KXM_PROPTYPE_TEXT), StoredType(pz, r.Key(acSuffix)));
    ASSERT_EQ(0, get(pz, &pc, &n, &bOK));
    EXPECT_EQ(1, bOK);
    // The length counts bytes without the terminator: "slider " has 7 and the last letter takes 2
    // in UTF-8, which makes 9.
    EXPECT_EQ(9, n);
    EXPECT_EQ("slider \xC3\xA4", Take(pc));
    // An empty text is a text: one byte holding the terminator.
    ASSERT_EQ(0, set(pz, ""));
    ASSERT_EQ(0, get(pz, &pc, &n, &bOK));
    EXPECT_EQ(1, bOK);
    EXPECT_EQ(0, n);
    EXPECT_EQ("", Take(pc));
    ASSERT_EQ(0, remove(pz));
    EXPECT_EQ(0u, StoredType(pz, r.Key(acSuffix)));
    // Take has freed the text this pointer still named, so it is cleared before it is used again.
    pc = nullptr;
    ASSERT_EQ(0, get(pz, &pc, &n, &bOK));
    EXPECT_EQ(0, bOK);
    EXPECT_EQ(0, n);
    EXPECT_EQ(0, remove(pz));
    EXPECT_EQ(99, set(pz, nullptr));
    // One output is null at a time while the others are valid, so the 99 can be put down to that
    // argument.
    EXPECT_EQ(99, get(pz, nullptr, &n, &bOK));
    EXPECT_EQ(99, get(pz, &pc, nullptr, &bOK));
    EXPECT_EQ(99, get(pz, &pc, &n, nullptr));
    ExpectNullHandleRefused(
        r, [&] { return get(nullptr, &pc, &n, &bOK); }, [&] { return set(nullptr, "x"); },
        [&] { return remove(nullptr); });
}

// The part of the name after "Check" must match the shape in the property table, because the row
// macro pastes the two together. A new shape needs a function here and a matching File function
// below.
template <class G, class S, class R>
void CheckTEXT(KinematicsTest& t, const Row& r, G get, S set, R remove)
{
    CheckTextAt(t, r, "", get, set, remove);
}

template <class G, class S, class R>
void CheckTEXT_BY_ACTUATION(KinematicsTest& t, const Row& r, G get, S set, R remove)
{
    for (const auto& zSel : ACTUATIONS) {
        const auto e = static_cast<KelKinematicsActuationType>(zSel.first);
        // The lambdas bind the selector, which turns the longer signatures into those CheckTextAt
        // expects. They refer to locals of this loop and are used during the call only.
        CheckTextAt(
            t, r, zSel.second, [&](_AX_ATTRIBUTE* pz, char** ppc, int* pn, int* pb) { return get(pz, e, ppc, pn, pb); },
            [&](_AX_ATTRIBUTE* pz, const char* pc) { return set(pz, e, pc); },
            [&](_AX_ATTRIBUTE* pz) { return remove(pz, e); });
    }
    // The two actuation names are two properties.
    _AX_ATTRIBUTE* pz = t.NewJoint();
    // With "stroke" stored as the length name, neither the angle name nor the key without suffix
    // may report a value.
    ASSERT_EQ(0, set(pz, KEL_KINEMATICS_ACTUATION_LENGTH, "stroke"));
    char* pc = nullptr;
    int n = 0;
    int bOK = -1;
    ASSERT_EQ(0, get(pz, KEL_KINEMATICS_ACTUATION_ANGLE, &pc, &n, &bOK));
    EXPECT_EQ(0, bOK);
    ASSERT_EQ(0, get(pz, static_cast<KelKinematicsActuationType>(0), &pc, &n, &bOK));
    EXPECT_EQ(0, bOK);
}

// A single number under the key (a double or an integer code).
template <class V>
void CheckNumberAt(KinematicsTest& t, const Row& r, const char* acSuffix, uint32_t uStoredType, V value,
                   const std::function<int(_AX_ATTRIBUTE*, V*, int*)>& get,
                   const std::function<int(_AX_ATTRIBUTE*, V)>& set, const std::function<int(_AX_ATTRIBUTE*)>& remove)
{
    SCOPED_TRACE(r.Key(acSuffix));
    _AX_ATTRIBUTE* pz = t.NewJoint();
    // 12345 differs from the values the callers write, so it shows whether a getter that finds
    // nothing leaves the output alone.
    const V sentinel = static_cast<V>(12345);
    V out = sentinel;
    int bOK = -1;
    ASSERT_EQ(0, get(pz, &out, &bOK));
    EXPECT_EQ(0, bOK);
    EXPECT_EQ(sentinel, out);
    ASSERT_EQ(0, set(pz, value));
    EXPECT_EQ(uStoredType, StoredType(pz, r.Key(acSuffix)));
    ASSERT_EQ(0, get(pz, &out, &bOK));
    EXPECT_EQ(1, bOK);
    EXPECT_EQ(value, out);
    ASSERT_EQ(0, remove(pz));
    EXPECT_EQ(0u, StoredType(pz, r.Key(acSuffix)));
    // The output still holds the value read before the removal. Without this reset a getter that
    // wrote the old value once more would pass unnoticed.
    out = sentinel;
    ASSERT_EQ(0, get(pz, &out, &bOK));
    EXPECT_EQ(0, bOK);
    EXPECT_EQ(sentinel, out);
    EXPECT_EQ(0, remove(pz));
    EXPECT_EQ(99, get(pz, nullptr, &bOK));
    EXPECT_EQ(99, get(pz, &out, nullptr));
    // Another kind of value under the key is not read as this one.
    AttrOf(pz)->SetTextProperty(r.Key(acSuffix).c_str(), "text");
    // A value of the wrong kind is a failure with 99, which is distinct from an absent property,
    // where the result is 0 and the found flag is 0.
    EXPECT_EQ(99, get(pz, &out, &bOK));
    ExpectNullHandleRefused(
        r, [&] { return get(nullptr, &out, &bOK); }, [&] { return set(nullptr, value); },
        [&] { return remove(nullptr); });
}

// The other selectors do not see a value set on one.
template <class V, class G, class S>
void ExpectSelectorsApart(KinematicsTest& t, G get, S set, V value)
{
    // Writes to Y and then reads X, Z and the key without suffix, for which 0 stands. An accessor
    // that dropped or mixed up its suffix would find the value there.
    _AX_ATTRIBUTE* pz = t.NewJoint();
    ASSERT_EQ(0, set(pz, KEL_KINEMATICS_AXIS_Y, value));
    for (int iAxis : {1, 3, 0}) {
        V out{};
        int bOK = -1;
        ASSERT_EQ(0, get(pz, static_cast<KelKinematicsAxis>(iAxis), &out, &bOK));
        EXPECT_EQ(0, bOK) << iAxis;
    }
}

template <class G, class S, class R>
void CheckDOUBLE(KinematicsTest& t, const Row& r, G get, S set, R remove)
{
    // The value type is given explicitly, because it cannot be deduced from plain function
    // pointers passed for std::function parameters. -5.25 has an exact binary form, so comparing
    // for equality is sound.
    CheckNumberAt<double>(t, r, "", mox::KXM_PROPTYPE_FLOATING_POINT, -5.25, get, set, remove);
}

template <class G, class S, class R>
void CheckDOUBLE_BY_AXIS(KinematicsTest& t, const Row& r, G get, S set, R remove)
{
    // Six rounds: three with a suffix and three that address the bare key. CheckNumberAt makes a
    // new joint for each, so the bare-key rounds do not see one another's values.
    for (const auto& zSel : AXES) {
        const auto e = static_cast<KelKinematicsAxis>(zSel.first);
        CheckNumberAt<double>(
            t, r, zSel.second, mox::KXM_PROPTYPE_FLOATING_POINT, -5.0,
            [&](_AX_ATTRIBUTE* pz, double* p, int* pb) { return get(pz, e, p, pb); },
            [&](_AX_ATTRIBUTE* pz, double d) { return set(pz, e, d); },
            [&](_AX_ATTRIBUTE* pz) { return remove(pz, e); });
    }
    ExpectSelectorsApart(t, get, set, -5.0);
}

// The four values are a named type (5), the first number past the last named type 13, and two
// numbers below the first one.
template <class G, class S, class R>
void CheckJOINT_TYPE(KinematicsTest& t, const Row& r, G get, S set, R remove)
{
    // Any integer is kept, beyond the named types too.
    for (int i : {5, 14, 0, -2})
        CheckNumberAt<KelKinematicsJointType>(t, r, "", mox::KXM_PROPTYPE_INTEGER,
                                              static_cast<KelKinematicsJointType>(i), get, set, remove);
}

template <class G, class S, class R>
void CheckACTUATION_BY_AXIS(KinematicsTest& t, const Row& r, G get, S set, R remove)
{
    for (const auto& zSel : AXES) {
        const auto e = static_cast<KelKinematicsAxis>(zSel.first);
        // The enum has no named values, so the numbers are cast. The negative one shows that no
        // range is enforced.
        CheckNumberAt<KelKinematicsActuation>(
            t, r, zSel.second, mox::KXM_PROPTYPE_INTEGER, static_cast<KelKinematicsActuation>(-3),
            [&](_AX_ATTRIBUTE* pz, KelKinematicsActuation* p, int* pb) { return get(pz, e, p, pb); },
            [&](_AX_ATTRIBUTE* pz, KelKinematicsActuation v) { return set(pz, e, v); },
            [&](_AX_ATTRIBUTE* pz) { return remove(pz, e); });
    }
    ExpectSelectorsApart(t, get, set, static_cast<KelKinematicsActuation>(2));
}

// Points and directions share these steps and differ just in the type code expected in the model.
// That code is what later decides whether the value moves with the model or only turns.
template <class G, class S, class R>
void CheckThreeDoubles(KinematicsTest& t, const Row& r, uint32_t uStoredType, G get, S set, R remove)
{
    _AX_ATTRIBUTE* pz = t.NewJoint();
    double ad[3] = {7, 7, 7};
    int bOK = -1;
    ASSERT_EQ(0, get(pz, ad, &bOK));
    EXPECT_EQ(0, bOK);
    EXPECT_EQ(7, ad[0]);
    // Vectors are stored as given, not normalised.
    const double adValue[3] = {3, -4, 0.5};
    // The length of (3, -4, 0.5) is the square root of 25.25, about 5.02, so normalising it would
    // change all three numbers.
    ASSERT_EQ(0, set(pz, adValue));
    EXPECT_EQ(uStoredType, StoredType(pz, r.Key()));
    ASSERT_EQ(0, get(pz, ad, &bOK));
    EXPECT_EQ(1, bOK);
    // Compared as vectors, because comparing the arrays themselves would compare their addresses.
    EXPECT_EQ(std::vector<double>(adValue, adValue + 3), std::vector<double>(ad, ad + 3));
    ASSERT_EQ(0, remove(pz));
    EXPECT_EQ(0u, StoredType(pz, r.Key()));
    ASSERT_EQ(0, get(pz, ad, &bOK));
    EXPECT_EQ(0, bOK);
    EXPECT_EQ(99, set(pz, nullptr));
    EXPECT_EQ(99, get(pz, nullptr, &bOK));
    EXPECT_EQ(99, get(pz, ad, nullptr));
    ExpectNullHandleRefused(
        r, [&] { return get(nullptr, ad, &bOK); }, [&] { return set(nullptr, adValue); },
        [&] { return remove(nullptr); });
}

template <class G, class S, class R>
void CheckPOINT(KinematicsTest& t, const Row& r, G get, S set, R remove)
{
    CheckThreeDoubles(t, r, mox::KXM_PROPTYPE_3D_COORD, get, set, remove);
}

template <class G, class S, class R>
void CheckDIRECTION(KinematicsTest& t, const Row& r, G get, S set, R remove)
{
    CheckThreeDoubles(t, r, mox::KXM_PROPTYPE_3D_VECTOR, get, set, remove);
}

template <class G, class S, class R>
void CheckONE_ATTRIBUTE(KinematicsTest& t, const Row& r, G get, S set, R remove)
{
    _AX_ATTRIBUTE* pz = t.NewJoint();
    _AX_ATTRIBUTE* pzG1 = t.NewRigidGroup();
    _AX_ATTRIBUTE* pzG2 = t.NewRigidGroup();
    // Starts as a valid handle that is not related to the joint, so an untouched output can be
    // told from one that was set to null.
    _AX_ATTRIBUTE* pzOut = pzG1;
    int bOK = -1;
    ASSERT_EQ(0, get(pz, &pzOut, &bOK));
    EXPECT_EQ(0, bOK);
    EXPECT_EQ(pzG1, pzOut);
    // A second set replaces the first.
    ASSERT_EQ(0, set(pz, pzG1));
    ASSERT_EQ(0, set(pz, pzG2));
    ASSERT_EQ(0, get(pz, &pzOut, &bOK));
    EXPECT_EQ(1, bOK);
    EXPECT_EQ(pzG2, pzOut);
    // Counted in the object model, as the getter reports just whether there is exactly one.
    EXPECT_EQ(1u, Related(pz, r.Key()).size());
    // Two related attributes (as a file may hold them) read as none.
    AttrOf(pz)->InsertElementProperty(r.Key().c_str(), KxmSmartPtr<KxmElement>(AttrOf(pzG1)));
    pzOut = nullptr;
    ASSERT_EQ(0, get(pz, &pzOut, &bOK));
    EXPECT_EQ(0, bOK);
    EXPECT_EQ(nullptr, pzOut);
    // Removes both relations at once, including the one put in past the setter. The rigid group
    // itself must survive this.
    ASSERT_EQ(0, remove(pz));
    EXPECT_TRUE(Related(pz, r.Key()).empty());
    EXPECT_FALSE(AttrOf(pzG1)->IsDeletedObject());
    ASSERT_EQ(0, get(pz, &pzOut, &bOK));
    EXPECT_EQ(0, bOK);
    EXPECT_EQ(0, remove(pz));
    // A refused attribute leaves the old one.
    ASSERT_EQ(0, set(pz, pzG1));
    // The old relation has to be still in place after the refusal, so the setter may not clear the
    // key before it has checked its argument.
    EXPECT_EQ(99, set(pz, nullptr));
    ASSERT_EQ(0, get(pz, &pzOut, &bOK));
    EXPECT_EQ(pzG1, pzOut);
    EXPECT_EQ(99, get(pz, nullptr, &bOK));
    EXPECT_EQ(99, get(pz, &pzOut, nullptr));
    ExpectNullHandleRefused(
        r, [&] { return get(nullptr, &pzOut, &bOK); }, [&] { return set(nullptr, pzG1); },
        [&] { return remove(nullptr); });
}

// vEntry must hold three distinct elements, as the calls below pass a fixed count of 3 and index
// up to 2. Rows of the mechanism run on a mechanism and the other rows on a joint, which stands in
// for a rigid group as well.
template <class T, class G, class S, class R>
void CheckList(KinematicsTest& t, const Row& r, const std::vector<T*>& vEntry, G get, S set, R remove)
{
    _AX_ATTRIBUTE* pz = r.acElement == std::string("KinematicsMechanism") ? t.NewMechanism() : t.NewJoint();
    T** ap = nullptr;
    int n = 9;
    int bOK = -1;
    ASSERT_EQ(0, get(pz, &ap, &n, &bOK));
    EXPECT_EQ(0, bOK);
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, ap);
    ASSERT_EQ(0, set(pz, vEntry.data(), 3));
    EXPECT_EQ(uint32_t(mox::KXM_PROPTYPE_ELEMENT), StoredType(pz, r.Key()));
    ASSERT_EQ(0, get(pz, &ap, &n, &bOK));
    EXPECT_EQ(1, bOK);
    // The same pointers are expected in the order given, so the list is a sequence and not just a
    // set.
    EXPECT_EQ(vEntry, TakeArray(ap, n));
    // A set replaces the list; an entry given twice is related once.
    const std::vector<T*> vSecond = {vEntry[2], vEntry[0], vEntry[2]};
    ASSERT_EQ(0, set(pz, vSecond.data(), 3));
    ASSERT_EQ(0, get(pz, &ap, &n, &bOK));
    // From entries 2, 0, 2 the first mention of entry 2 keeps its place and the second is dropped.
    // Two remain, though the count passed was 3, so a caller must take the length from the getter.
    EXPECT_EQ((std::vector<T*>{vEntry[2], vEntry[0]}), TakeArray(ap, n));
    // Refused calls keep the list as it was.
    EXPECT_EQ(99, set(pz, vEntry.data(), 0));
    EXPECT_EQ(99, set(pz, vEntry.data(), -1));
    // The count is valid here, so it is the null array that is refused.
    EXPECT_EQ(99, set(pz, nullptr, 2));
    ASSERT_EQ(0, get(pz, &ap, &n, &bOK));
    EXPECT_EQ((std::vector<T*>{vEntry[2], vEntry[0]}), TakeArray(ap, n));
    ASSERT_EQ(0, remove(pz));
    EXPECT_EQ(0u, StoredType(pz, r.Key()));
    // TakeArray has freed the array, so the stale pointer is cleared before the next read.
    ap = nullptr;
    ASSERT_EQ(0, get(pz, &ap, &n, &bOK));
    EXPECT_EQ(0, bOK);
    EXPECT_EQ(0, n);
    EXPECT_EQ(0, remove(pz));
    // The related elements stay in the model.
    for (T* p : vEntry)
        EXPECT_NE(p, nullptr);
    EXPECT_EQ(99, get(pz, nullptr, &n, &bOK));
    EXPECT_EQ(99, get(pz, &ap, nullptr, &bOK));
    EXPECT_EQ(99, get(pz, &ap, &n, nullptr));
    ExpectNullHandleRefused(
        r, [&] { return get(nullptr, &ap, &n, &bOK); }, [&] { return set(nullptr, vEntry.data(), 3); },
        [&] { return remove(nullptr); });
}

template <class G, class S, class R>
void CheckATTRIBUTE_LIST(KinematicsTest& t, const Row& r, G get, S set, R remove)
{
    // The entries are made once for the call and stay alive until it ends, so what is written and
    // what is compared are the same handles.
    CheckList<_AX_ATTRIBUTE>(t, r, t.Attributes(), get, set, remove);
}

template <class G, class S, class R>
void CheckELEMENT_LIST(KinematicsTest& t, const Row& r, G get, S set, R remove)
{
    CheckList<KxmElement>(t, r, t.Elements(), get, set, remove);
}

template <class G, class S, class R>
void CheckOCCURRENCE_LIST(KinematicsTest& t, const Row& r, G get, S set, R remove)
{
    CheckList<KxmOccurrence>(t, r, t.Occurrences(), get, set, remove);
}

// Turns a line of the property table into an initialiser of Row: the stem becomes text and also
// names the three functions, and the shape picks the Check function. The comma at the end lets the
// included lines follow each other inside the braces.
#define KEL_KINEMATICS_PROPERTY(Stem, acElement, acProperty, Shape)                                          \
    {#Stem, acElement, acProperty,                                                                           \
     [](KinematicsTest& t, const Row& r) { Check##Shape(t, r, &q3_Get##Stem, &q3_Set##Stem, &q3_Remove##Stem); }},
// The table file is included again further down with another meaning of the macro, hence the
// #undef after each use.
const Row s_aRow[] = {
#include "vuq_element/annotation/KelKinematicsProperties.def"
};
#undef KEL_KINEMATICS_PROPERTY

// An ASSERT that fails inside a check leaves just that function, so the loop goes on with the next
// property. The trace names the row, since the failing line is shared by many.
TEST_F(KinematicsTest, EveryPropertyIsWrittenReadAndRemovedUnderItsKey)
{
    for (const Row& r : s_aRow) {
        SCOPED_TRACE(r.acStem);
        r.fnRoundTrip(*this, r);
    }
}

TEST(KinematicsPropertyTable, EveryStemIsItsElementAndPropertyName)
{
    std::vector<std::string> vStem;
    for (const Row& r : s_aRow) {
        // The function name and the key thus cannot drift apart: "KinematicsJoint" and "Ratio"
        // make "KinematicsJointRatio". FileThreeDoubles depends on this when it cuts the key out
        // of the stem.
        EXPECT_EQ(std::string(r.acStem), std::string(r.acElement) + r.acProperty);
        vStem.push_back(r.acStem);
    }
    // Raise this number when a row is added; it makes a row lost by accident visible. The order
    // checked next is plain byte order of the stems.
    EXPECT_EQ(28u, vStem.size());
    EXPECT_TRUE(std::is_sorted(vStem.begin(), vStem.end()));
}

// ---- Creation ----

TEST_F(KinematicsTest, CreatorsMakeAnEmptyAttributeOfTheirTypeInTheOwner)
{
    // The type codes are written as numbers, not as enum names, so changing a value in the enum
    // fails here.
    const struct {
        const char* acName;
        int (*fnCreate)(mox::KxmElementOwner*, _AX_ATTRIBUTE**);
        int32_t iType;
        const char* acOutput;
    } aCase[] = {{"q3_CreateKinematicsMechanism", &q3_CreateKinematicsMechanism, 30034, "ppzMechanism"},
                 {"q3_CreateKinematicsJoint", &q3_CreateKinematicsJoint, 30035, "ppzJoint"},
                 {"q3_CreateKinematicsRigidGroup", &q3_CreateKinematicsRigidGroup, 30036, "ppzRigidGroup"}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        _AX_ATTRIBUTE* pz = nullptr;
        ASSERT_EQ(0, c.fnCreate(Owner(), &pz));
        const KxmSmartPtr<KxmAttribute> pzAttr = AttrOf(pz);
        ASSERT_FALSE(pzAttr.IsNull());
        EXPECT_EQ(c.iType, pzAttr->GetAttributeType());
        EXPECT_EQ(Owner(), pzAttr->GetElementOwner().Get());
        std::vector<KxmSmartPtr<KxmAttribute>> v;
        Owner()->GetAllAttributeOfType(c.iType, &v);
        // Each case has its own type, so exactly one attribute of it is expected in the owner of
        // this test's model.
        EXPECT_EQ(1u, v.size());

        QrvErrorLogScope zLog;
        // The output starts as a valid handle, to show that a failing creator sets it to null
        // instead of leaving it.
        pz = HandleOf(pzAttr);
        EXPECT_EQ(99, c.fnCreate(nullptr, &pz));
        EXPECT_EQ(nullptr, pz);
        EXPECT_TRUE(zLog.Has("KxuRuntimeError", "pzOwner"));
        EXPECT_TRUE(zLog.Has(c.acName, ""));
        erClear();
        EXPECT_EQ(99, c.fnCreate(Owner(), nullptr));
        EXPECT_TRUE(zLog.Has("KxuRuntimeError", c.acOutput));
        EXPECT_EQ(99, c.fnCreate(q3test::WrongKind<mox::KxmElementOwner>(NoElement()), &pz));
        // Counts again after the three refused calls: the attribute from the good call must still
        // be the sole one of its type.
        Owner()->GetAllAttributeOfType(c.iType, &v);
        EXPECT_EQ(1u, v.size());
    }
}

// A plug-in that refuses the kinematics attribute types.
class RefuseTypePlugin : public axtest::TstLinkAllPlugin {
public:
    // The new type can already be read here, so the attribute exists when the exception is thrown.
    // A creator therefore has to take it away again to leave nothing behind.
    void OnPostSetAttributeType(KxmAttribute* pAttribute) override
    {
        if (pAttribute->GetAttributeType() >= 30034 && pAttribute->GetAttributeType() <= 30036)
            throw KxuRuntimeErrorWithMsg("refused", __FILE__, __LINE__);
    }
};

TEST_F(KinematicsTest, ACreatorThatFailsLeavesNothingBehind)
{
    // Skips deleted attributes, so a creator may clean up by deleting, even if the owner still
    // lists the object.
    const auto fnLive = [&] {
        int n = 0;
        for (int32_t iType : {0, 30034, 30035, 30036}) {
            std::vector<KxmSmartPtr<KxmAttribute>> v;
            Owner()->GetAllAttributeOfType(iType, &v);
            for (const auto& pzAttr : v)
                n += pzAttr->IsDeletedObject() ? 0 : 1;
        }
        return n;
    };
    const int nBefore = fnLive();
    // Holds the old plug-in while another is installed, so that it can be put back below.
    const mox::KxmObjectPluginPtr pzOld(Family()->GetDefaultObjectPlugin());
    Family()->SetDefaultObjectPlugin(new RefuseTypePlugin);
    for (auto fnCreate : {&q3_CreateKinematicsMechanism, &q3_CreateKinematicsJoint, &q3_CreateKinematicsRigidGroup}) {
        // An address that is not null and is not followed; it serves to show that the output is
        // cleared.
        _AX_ATTRIBUTE* pz = reinterpret_cast<_AX_ATTRIBUTE*>(this);
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, fnCreate(Owner(), &pz));
        EXPECT_EQ(nullptr, pz);
        EXPECT_TRUE(zLog.Has(nullptr, "refused"));
    }
    // Reached even when a check in the loop fails, because those are EXPECTs. An ASSERT there
    // would leave the refusing plug-in installed.
    Family()->SetDefaultObjectPlugin(pzOld.Get());
    EXPECT_EQ(nBefore, fnLive());
}

// ---- Lists ----

TEST_F(KinematicsTest, ARefusedEntryKeepsTheOldListWhole)
{
    _AX_ATTRIBUTE* pzGroup = NewRigidGroup();
    // The old list is child 0 and the root. Child 1 stays out of it, because it is deleted next
    // and deleting a listed element could change the list by itself.
    const std::vector<KxmOccurrence*> vOld = {Child(0), Occurrences()[2]};
    ASSERT_EQ(0, q3_SetKinematicsRigidGroupOccurrenceArray(pzGroup, vOld.data(), 2));
    // The smart pointer keeps the object's memory while the model treats it as deleted, so its
    // address can still be passed in.
    const KxmSmartPtr<KxmOccurrence> pzGone = Deleted(KxmSmartPtr<KxmOccurrence>(Child(1)));
    // In the cases with a valid first entry, a setter that wrote entries while still checking
    // would have altered the list before it met the bad one.
    const struct {
        const char* acName;
        std::vector<KxmOccurrence*> vEntry;
        const char* acLogged;
    } aCase[] = {
        {"null last", {Child(0), nullptr}, "pzOccurrence"},
        {"null first", {nullptr, Child(0)}, "pzOccurrence"},
        {"no occurrence", {Child(0), q3test::WrongKind<KxmOccurrence>(AttrOf(pzGroup).Get())}, "pzOccurrence is no"},
        {"not an object", {q3test::WrongKind<KxmOccurrence>(NoElement())}, "pzOccurrence is no"},
        {"deleted", {Child(0), pzGone.Get()}, "pzOccurrence is deleted"},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        EXPECT_EQ(99, q3_SetKinematicsRigidGroupOccurrenceArray(pzGroup, c.vEntry.data(),
                                                                static_cast<int>(c.vEntry.size())));
        EXPECT_TRUE(zLog.Has(nullptr, c.acLogged)) << q3test::StackText();
        EXPECT_EQ(2u, Related(pzGroup, "$OccurrenceArray").size());
    }

    _AX_ATTRIBUTE* pzMechanism = NewMechanism();
    const std::vector<_AX_ATTRIBUTE*> vJoint = {NewJoint(), NewJoint()};
    ASSERT_EQ(0, q3_SetKinematicsMechanismJoint(pzMechanism, vJoint.data(), 2));
    const std::vector<_AX_ATTRIBUTE*> vBadJoint = {NewJoint(), nullptr};
    EXPECT_EQ(99, q3_SetKinematicsMechanismJoint(pzMechanism, vBadJoint.data(), 2));
    const std::vector<KxmElement*> vBadElement = {Child(0), nullptr};
    _AX_ATTRIBUTE* pzJoint = NewJoint();
    // The array holds child 0 and a null. With a count of 1 the null is outside the list and the
    // call succeeds; with a count of 2 it is included, the call is refused and the one entry
    // stays.
    ASSERT_EQ(0, q3_SetKinematicsJointFirstRefElement(pzJoint, vBadElement.data(), 1));
    EXPECT_EQ(99, q3_SetKinematicsJointFirstRefElement(pzJoint, vBadElement.data(), 2));
    int n = 0;
    int bOK = 0;
    _AX_ATTRIBUTE** apzJoint = nullptr;
    ASSERT_EQ(0, q3_GetKinematicsMechanismJoint(pzMechanism, &apzJoint, &n, &bOK));
    EXPECT_EQ(vJoint, TakeArray(apzJoint, n));
    EXPECT_EQ(1u, Related(pzJoint, "$FirstRefElement").size());
}

// A plug-in that refuses every relation to one element, as a failing object
// model would.
class RefuseRelationToPlugin : public axtest::TstLinkAllPlugin {
public:
    explicit RefuseRelationToPlugin(const mox::KxmElement* pzRefused) : m_pzRefused(pzRefused) {}
    // Throws just when the refused element is the one being related and leaves other relations to
    // the base class. The old entries can thus still be related again while this plug-in is
    // installed.
    bool OnUseElementReference(const ElementPtr& pzMaster, const ElementPtr& pzSlave) override
    {
        if (pzSlave.Get() == m_pzRefused)
            throw KxuRuntimeErrorWithMsg("refused", __FILE__, __LINE__);
        return axtest::TstLinkAllPlugin::OnUseElementReference(pzMaster, pzSlave);
    }

private:
    // Compared by address and not followed.
    const mox::KxmElement* m_pzRefused;
};

// An entry that passes the checks but is refused by the object model while
// the list is written brings the old list back (it used to leave it empty).
TEST_F(KinematicsTest, AnEntryRefusedWhileWritingKeepsTheOldList)
{
    _AX_ATTRIBUTE* pzMechanism = NewMechanism();
    const std::vector<_AX_ATTRIBUTE*> vJoint = {NewJoint(), NewJoint()};
    ASSERT_EQ(0, q3_SetKinematicsMechanismJoint(pzMechanism, vJoint.data(), 2));
    _AX_ATTRIBUTE* pzRefused = NewJoint();
    // The refused joint comes second, so the first new joint can already be written when the
    // failure occurs. The setter then has to undo that step as well as bring back the old list.
    const std::vector<_AX_ATTRIBUTE*> vNew = {NewJoint(), pzRefused};
    const mox::KxmObjectPluginPtr pzOld(Family()->GetDefaultObjectPlugin());
    Family()->SetDefaultObjectPlugin(new RefuseRelationToPlugin(AttrOf(pzRefused).Get()));
    // Declared outside the block, so the result is checked after the log scope has ended and the
    // old plug-in is back.
    int iRc = 0;
    {
        QrvErrorLogScope zLog;
        iRc = q3_SetKinematicsMechanismJoint(pzMechanism, vNew.data(), 2);
    }
    Family()->SetDefaultObjectPlugin(pzOld.Get());
    EXPECT_EQ(99, iRc);
    int n = 0;
    int bOK = 0;
    _AX_ATTRIBUTE** apzJoint = nullptr;
    ASSERT_EQ(0, q3_GetKinematicsMechanismJoint(pzMechanism, &apzJoint, &n, &bOK));
    EXPECT_EQ(vJoint, TakeArray(apzJoint, n));
}

TEST_F(KinematicsTest, ListEntriesOfAnotherKindReadAsNullAndCount)
{
    _AX_ATTRIBUTE* pzGroup = NewRigidGroup();
    _AX_ATTRIBUTE* pzJoint = NewJoint();
    // The temporary vector lives until the end of the whole statement, so the pointer from data()
    // is valid during the call.
    ASSERT_EQ(0, q3_SetKinematicsRigidGroupOccurrenceArray(pzGroup, std::vector<KxmOccurrence*>{Child(0)}.data(), 1));
    // Added through the object model, because the setter would refuse an attribute in a list of
    // occurrences.
    AttrOf(pzGroup)->InsertElementProperty("$OccurrenceArray", KxmSmartPtr<KxmElement>(AttrOf(pzJoint)));
    KxmOccurrence** apzOcc = nullptr;
    int n = 0;
    int bOK = 0;
    ASSERT_EQ(0, q3_GetKinematicsRigidGroupOccurrenceArray(pzGroup, &apzOcc, &n, &bOK));
    // The foreign entry keeps its place and counts: n is 2 and the second pointer is null. Callers
    // have to test the pointers they get.
    EXPECT_EQ((std::vector<KxmOccurrence*>{Child(0), nullptr}), TakeArray(apzOcc, n));

    // An occurrence in a list of attributes, and in the one-attribute read.
    AttrOf(pzJoint)->InsertElementProperty("$JointArray", KxmSmartPtr<KxmElement>(Child(1)));
    _AX_ATTRIBUTE** apzAttr = nullptr;
    ASSERT_EQ(0, q3_GetKinematicsJointJointArray(pzJoint, &apzAttr, &n, &bOK));
    EXPECT_EQ(1, bOK);
    EXPECT_EQ((std::vector<_AX_ATTRIBUTE*>{nullptr}), TakeArray(apzAttr, n));
    AttrOf(pzJoint)->InsertElementProperty("$FirstRigidGroup", KxmSmartPtr<KxmElement>(Child(1)));
    _AX_ATTRIBUTE* pzOne = pzJoint;
    ASSERT_EQ(0, q3_GetKinematicsJointFirstRigidGroup(pzJoint, &pzOne, &bOK));
    // Exactly one element is related, so the property counts as found, yet the pointer is null
    // because the element is no attribute. The found flag alone does not promise a usable handle.
    EXPECT_EQ(1, bOK);
    EXPECT_EQ(nullptr, pzOne);
}

// ---- Values and the model ----

TEST_F(KinematicsTest, OriginsMoveWithTheModelAndVectorsOnlyTurn)
{
    _AX_ATTRIBUTE* pz = NewJoint();
    const double adOrigin[3] = {1, 2, 3};
    const double adAxis[3] = {0, 0, 2};
    ASSERT_EQ(0, q3_SetKinematicsJointFirstOrigin(pz, adOrigin));
    ASSERT_EQ(0, q3_SetKinematicsJointFirstAxisVector(pz, adAxis));
    ASSERT_EQ(0, q3_SetKinematicsJointSecondPlaneUVector(pz, adAxis));
    // A row-major 4 by 4 matrix: the turning part is the identity and the last column moves by
    // (10, 20, 30). The origin (1, 2, 3) becomes (11, 22, 33), while the two vectors keep their
    // values and their length of 2.
    const double adMove[16] = {1, 0, 0, 10, 0, 1, 0, 20, 0, 0, 1, 30, 0, 0, 0, 1};
    AttrOf(pz)->TransformProperties(1e-9, adMove);
    double ad[3] = {};
    int bOK = 0;
    ASSERT_EQ(0, q3_GetKinematicsJointFirstOrigin(pz, ad, &bOK));
    EXPECT_EQ((std::vector<double>{11, 22, 33}), std::vector<double>(ad, ad + 3));
    ASSERT_EQ(0, q3_GetKinematicsJointFirstAxisVector(pz, ad, &bOK));
    EXPECT_EQ((std::vector<double>{0, 0, 2}), std::vector<double>(ad, ad + 3));
    ASSERT_EQ(0, q3_GetKinematicsJointSecondPlaneUVector(pz, ad, &bOK));
    EXPECT_EQ((std::vector<double>{0, 0, 2}), std::vector<double>(ad, ad + 3));
}

TEST_F(KinematicsTest, AnyAttributeIsAcceptedAndTheNamesShareOneKey)
{
    _AX_ATTRIBUTE* pzJoint = NewJoint();
    // The key is made from the property name without the element, so the name functions of the
    // mechanism and the rigid group find this text too.
    ASSERT_EQ(0, q3_SetKinematicsJointName(pzJoint, "hinge"));
    char* pc = nullptr;
    int n = 0;
    int bOK = 0;
    ASSERT_EQ(0, q3_GetKinematicsMechanismName(pzJoint, &pc, &n, &bOK));
    EXPECT_EQ("hinge", Take(pc));
    ASSERT_EQ(0, q3_GetKinematicsRigidGroupName(pzJoint, &pc, &n, &bOK));
    EXPECT_EQ("hinge", Take(pc));

    const KxmSmartPtr<KxmAttribute> pzAnnotation = Owner()->CreateAttribute();
    // A type outside the three kinematics types; the ratio is stored and read on it all the same.
    pzAnnotation->SetAttributeType(30001);
    pzAnnotation->SetIntegerProperty("$ann/typeof", 104);
    ASSERT_EQ(0, q3_SetKinematicsJointRatio(HandleOf(pzAnnotation), 0.5));
    double d = 0;
    ASSERT_EQ(0, q3_GetKinematicsJointRatio(HandleOf(pzAnnotation), &d, &bOK));
    EXPECT_EQ(0.5, d);
    EXPECT_EQ(1, bOK);

    // A handle whose attribute is gone is refused, not followed.
    const KxmSmartPtr<KxmAttribute> pzGone = Deleted(pzAnnotation);
    // The smart pointer still holds the object, so a handle can be formed, but the attribute
    // counts as deleted and the call fails with 99.
    EXPECT_EQ(99, q3_GetKinematicsJointRatio(HandleOf(pzGone), &d, &bOK));
}


// ---- Through a neutral file ----

// A model whose tree shows two parts, with a mechanism, two joints and two
// rigid groups in the tree; the same structure read back from a file.
struct FileModel {
    // Declared first and therefore destroyed last, after the tree and the occurrences taken from
    // it.
    mox::KxmModelSessionPtr pzSession;
    KxmSmartPtr<mox::KxmOccTree> pzTree;
    // The root's children, then the root.
    std::vector<KxmSmartPtr<KxmOccurrence>> vpzOcc;

    void Build()
    {
        pzSession = QrvNewMoxSession();
        pzTree = pzSession->GetModel()->GetModelComponentForVuqInternalUse()->GetFirstOccTree();
        for (const char* acName : {"A", "B"}) {
            const mox::KxmComponentPtr pzPart = pzSession->GetModel()->CreateComponent(3);
            pzPart->SetTextProperty("$Name", acName);
            const mox::KxmCompRepPtr pzRep = mox::MogCreateObject<mox::KxmCompRep>(pzSession->GetObjectFamily());
            pzPart->GetComponentScope()->AddRepresentation(pzRep);
            pzTree->GetRootOccurrence()->AddChildOccurrenceFromOccTree(pzPart->CreateOccTree(pzRep));
        }
        Collect();
    }
    void Read(const std::string& strPath)
    {
        // A session of its own, so nothing of the model that was written can show up in the one
        // read back.
        pzSession = QrvNewMoxSession();
        mox::KelQox3XmlReader zReader;
        QrvErrorLogScope zLog;
        zReader.ReadQox3(pzSession, strPath);
        EXPECT_EQ(0, zLog.Count()) << q3test::StackText();
        pzTree = pzSession->GetModel()->GetModelComponentForVuqInternalUse()->GetFirstOccTree();
        Collect();
    }
    // The place in this vector serves as an occurrence's name in NameOf. With two parts, 0 and 1
    // are the children in tree order and 2 is the root, in the built model as in the one read,
    // which makes the two comparable.
    void Collect()
    {
        vpzOcc.clear();
        const KxmSmartPtr<KxmOccurrence> pzRoot = pzTree->GetRootOccurrence();
        for (const mox::KxmOccInstPtr& pzInst : pzRoot->GetChildOccInstRuhList(false).CollectMembers())
            vpzOcc.push_back(pzInst->GetChildOccurrence());
        vpzOcc.push_back(pzRoot);
    }
    KxmOccurrence* Occ(size_t i) const { return vpzOcc.at(i).Get(); }

    // An occurrence by its place, a kinematics element by its name.
    std::string NameOf(KxmElement* p) const
    {
        if (p == nullptr)
            return "null";
        // Found by address, so this works just for elements of the same model.
        for (size_t i = 0; i < vpzOcc.size(); ++i)
            if (vpzOcc[i].Get() == p)
                return "occ" + std::to_string(i);
        KxmSmartPtr<KxmAttribute> pzAttr;
        if (!KxmSmartPtr<KxmElement>(p).DynamicCast(pzAttr))
            return "other";
        char* pc = nullptr;
        int n = 0;
        int bOK = 0;
        // The joint's getter serves for mechanisms and rigid groups as well, since the three names
        // share one key.
        EXPECT_EQ(0, q3_GetKinematicsJointName(HandleOf(pzAttr), &pc, &n, &bOK));
        // The text is allocated only when the property was found, so Take is called in that case
        // alone.
        return bOK ? Take(pc) : "unnamed";
    }
    // Null is caught here because the overload for elements gets its pointer through AttrOf.
    std::string NameOf(_AX_ATTRIBUTE* pz) const { return pz == nullptr ? "null" : NameOf(AttrOf(pz).Get()); }
    // The cast selects the overload for elements; without it the function would call itself
    // without end.
    std::string NameOf(KxmOccurrence* p) const { return NameOf(static_cast<KxmElement*>(p)); }
};

// The elements a kinematics model is filled with.
struct FileElements {
    _AX_ATTRIBUTE* pzMechanism;
    _AX_ATTRIBUTE* pzJoint;
    _AX_ATTRIBUTE* pzJoint2;
    _AX_ATTRIBUTE* pzGroup;
    _AX_ATTRIBUTE* pzGroup2;
    // The handles above belong to this model, which must outlive the structure.
    const FileModel* pModel;

    // The second joint and the second group are not returned from here; fill functions that need
    // them name them directly. Anything that is neither mechanism nor joint falls to the first
    // rigid group.
    _AX_ATTRIBUTE* For(const char* acElement) const
    {
        const std::string str = acElement;
        return str == "KinematicsMechanism" ? pzMechanism : str == "KinematicsJoint" ? pzJoint : pzGroup;
    }
};

// fnFill writes a value derived from the row's place in the table, counted from 1. fnShow turns
// what an element holds into text, or into an empty string when the property is absent, so that
// two models can be compared as text.
struct FileRow {
    const char* acStem;
    const char* acElement;
    std::function<void(const FileElements&, int)> fnFill;
    std::function<std::string(const FileModel&, _AX_ATTRIBUTE*)> fnShow;
};

// 17 significant digits tell any two doubles apart, so a digit lost in the file becomes visible.
// std::to_string would show 1e-7 as 0.000000. The longest result, with sign and exponent, fits the
// 40 characters.
std::string Num(double d)
{
    char ac[40];
    std::snprintf(ac, sizeof(ac), "%.17g", d);
    return ac;
}

// Per shape: a value made from the row's place k, and its text as read.
template <class G, class S, class R>
FileRow FileTEXT(const char* acStem, const char* acElement, G get, S, R)
{
    // The names are given to every element beforehand.
    return {acStem, acElement, [](const FileElements&, int) {},
            [=](const FileModel&, _AX_ATTRIBUTE* pz) {
                char* pc = nullptr;
                int n = 0;
                int bOK = 0;
                EXPECT_EQ(0, get(pz, &pc, &n, &bOK));
                // As the three name rows share a key, each of them shows on any named element: the
                // joint "hinge" appears under the mechanism, joint and rigid group stems.
                return bOK ? std::string(acStem) + "=" + Take(pc) + " " : std::string();
            }};
}

// The lambdas outlive this function and so capture by value; the two names they copy are pointers
// to string literals. The same holds for the other File functions.
template <class G, class S, class R>
FileRow FileTEXT_BY_ACTUATION(const char* acStem, const char* acElement, G get, S set, R)
{
    return {acStem, acElement,
            [=](const FileElements& z, int k) {
                // The line break here and the markup characters in the angle name must survive the
                // way through the file.
                const std::string strLength = "len\n" + std::to_string(k);
                EXPECT_EQ(0, set(z.For(acElement), KEL_KINEMATICS_ACTUATION_LENGTH, strLength.c_str()));
                EXPECT_EQ(0, set(z.For(acElement), KEL_KINEMATICS_ACTUATION_ANGLE, "angle <&>"));
            },
            [=](const FileModel&, _AX_ATTRIBUTE* pz) {
                std::string str;
                // 0 stands for the key without suffix, which is not written. If a suffix were lost
                // on the way, the text would turn up there.
                for (int i : {0, 1, 2}) {
                    char* pc = nullptr;
                    int n = 0;
                    int bOK = 0;
                    EXPECT_EQ(0, get(pz, static_cast<KelKinematicsActuationType>(i), &pc, &n, &bOK));
                    if (bOK)
                        str += std::string(acStem) + std::to_string(i) + "=" + Take(pc) + " ";
                }
                return str;
            }};
}

template <class G, class S, class R>
FileRow FileDOUBLE(const char* acStem, const char* acElement, G get, S set, R)
{
    // Thirds have no finite binary form unless k is a multiple of 3, so most rows need the full
    // digits to come back unchanged.
    return {acStem, acElement, [=](const FileElements& z, int k) { EXPECT_EQ(0, set(z.For(acElement), k / 3.0)); },
            [=](const FileModel&, _AX_ATTRIBUTE* pz) {
                double d = 0;
                int bOK = 0;
                EXPECT_EQ(0, get(pz, &d, &bOK));
                return bOK ? std::string(acStem) + "=" + Num(d) + " " : std::string();
            }};
}

template <class G, class S, class R>
FileRow FileDOUBLE_BY_AXIS(const char* acStem, const char* acElement, G get, S set, R)
{
    return {acStem, acElement,
            [=](const FileElements& z, int k) {
                // The axes get different values, so a swap would show. For k = 4 and the Y axis
                // the value is -4 - 2/7, about -4.2857.
                for (int i : {1, 2, 3})
                    EXPECT_EQ(0, set(z.For(acElement), static_cast<KelKinematicsAxis>(i), -k - i / 7.0));
            },
            [=](const FileModel&, _AX_ATTRIBUTE* pz) {
                std::string str;
                for (int i : {0, 1, 2, 3}) {
                    double d = 0;
                    int bOK = 0;
                    EXPECT_EQ(0, get(pz, static_cast<KelKinematicsAxis>(i), &d, &bOK));
                    if (bOK)
                        str += std::string(acStem) + std::to_string(i) + "=" + Num(d) + " ";
                }
                return str;
            }};
}

template <class G, class S, class R>
FileRow FileThreeDoubles(const char* acStem, const char* acElement, G get, S set)
{
    return {acStem, acElement,
            [=](const FileElements& z, int k) {
                // For k = 2 this is (3, -0.667, 1e-7): a round number, one that needs its full
                // digits, and one that fixed decimals would turn into zero.
                const double ad[3] = {k * 1.5, -k / 3.0, 1e-7};
                EXPECT_EQ(0, set(z.For(acElement), ad));
            },
            [=](const FileModel&, _AX_ATTRIBUTE* pz) {
                double ad[3] = {};
                int bOK = 0;
                EXPECT_EQ(0, get(pz, ad, &bOK));
                if (!bOK)
                    return std::string();
                // The stored code tells a point from a direction.
                const std::string strKey = "$" + std::string(acStem).substr(std::strlen(acElement));
                // The key comes from cutting the element name off the stem:
                // "KinematicsJointFirstOrigin" without its first 15 letters gives "$FirstOrigin".
                // The type code is part of the text, so a point that came back as a direction with
                // the same numbers would differ.
                return std::string(acStem) + "=" + Num(ad[0]) + "," + Num(ad[1]) + "," + Num(ad[2]) + "/" +
                       std::to_string(StoredType(pz, strKey)) + " ";
            }};
}

template <class G, class S, class R>
FileRow FilePOINT(const char* acStem, const char* acElement, G get, S set, R)
{
    // The template arguments are spelled out because the remover's type appears in no parameter of
    // the called function and cannot be deduced.
    return FileThreeDoubles<G, S, R>(acStem, acElement, get, set);
}

template <class G, class S, class R>
FileRow FileDIRECTION(const char* acStem, const char* acElement, G get, S set, R)
{
    return FileThreeDoubles<G, S, R>(acStem, acElement, get, set);
}

template <class G, class S, class R>
FileRow FileJOINT_TYPE(const char* acStem, const char* acElement, G get, S set, R)
{
    return {acStem, acElement,
            [=](const FileElements& z, int) {
                // One joint gets a named type and the other the unnamed 14, so the file is shown
                // to keep both.
                EXPECT_EQ(0, set(z.pzJoint, KEL_KINEMATICS_JOINT_SCREW));
                EXPECT_EQ(0, set(z.pzJoint2, static_cast<KelKinematicsJointType>(14)));
            },
            [=](const FileModel&, _AX_ATTRIBUTE* pz) {
                KelKinematicsJointType e{};
                int bOK = 0;
                EXPECT_EQ(0, get(pz, &e, &bOK));
                return bOK ? std::string(acStem) + "=" + std::to_string(e) + " " : std::string();
            }};
}

template <class G, class S, class R>
FileRow FileACTUATION_BY_AXIS(const char* acStem, const char* acElement, G get, S set, R)
{
    return {acStem, acElement,
            [=](const FileElements& z, int k) {
                // Y is left out on purpose of the comparison: it must be absent after reading too.
                // For k = 5, X gets 6 and Z gets 8.
                for (int i : {1, 3})
                    EXPECT_EQ(0, set(z.For(acElement), static_cast<KelKinematicsAxis>(i),
                                     static_cast<KelKinematicsActuation>(k + i)));
            },
            [=](const FileModel&, _AX_ATTRIBUTE* pz) {
                std::string str;
                for (int i : {0, 1, 2, 3}) {
                    KelKinematicsActuation e{};
                    int bOK = 0;
                    EXPECT_EQ(0, get(pz, static_cast<KelKinematicsAxis>(i), &e, &bOK));
                    if (bOK)
                        str += std::string(acStem) + std::to_string(i) + "=" + std::to_string(e) + " ";
                }
                return str;
            }};
}

template <class G, class S, class R>
FileRow FileONE_ATTRIBUTE(const char* acStem, const char* acElement, G get, S set, R)
{
    return {acStem, acElement,
            [=](const FileElements& z, int) {
                // The stem tells the side: the first gets "base" and the second "lever". The other
                // joint has "lever" on both sides, so one element is related under two keys.
                const bool bFirst = std::string(acStem).find("First") != std::string::npos;
                EXPECT_EQ(0, set(z.pzJoint, bFirst ? z.pzGroup : z.pzGroup2));
                EXPECT_EQ(0, set(z.pzJoint2, z.pzGroup2));
            },
            [=](const FileModel& m, _AX_ATTRIBUTE* pz) {
                _AX_ATTRIBUTE* pzOut = nullptr;
                int bOK = 0;
                EXPECT_EQ(0, get(pz, &pzOut, &bOK));
                // Shown by name, because the model read back consists of other objects with other
                // addresses.
                return bOK ? std::string(acStem) + "=" + m.NameOf(pzOut) + " " : std::string();
            }};
}

template <class T, class G>
std::string ShowList(const char* acStem, const FileModel& m, _AX_ATTRIBUTE* pz, G get)
{
    T** ap = nullptr;
    int n = 0;
    int bOK = 0;
    EXPECT_EQ(0, get(pz, &ap, &n, &bOK));
    // Nothing was allocated in this case, so there is no array to take.
    if (!bOK)
        return std::string();
    std::string str = std::string(acStem) + "=";
    for (T* p : TakeArray(ap, n))
        str += m.NameOf(p) + ",";
    return str + " ";
}

template <class G, class S, class R>
FileRow FileATTRIBUTE_LIST(const char* acStem, const char* acElement, G get, S set, R)
{
    return {acStem, acElement,
            [=](const FileElements& z, int) {
                const std::vector<_AX_ATTRIBUTE*> v = {z.pzJoint2, z.pzJoint};
                _AX_ATTRIBUTE* pz = z.For(acElement);
                // A joint lists just the other joint and not itself; the mechanism lists both,
                // "slider" before "hinge".
                EXPECT_EQ(0, set(pz, v.data(), pz == z.pzJoint ? 1 : 2));
            },
            [=](const FileModel& m, _AX_ATTRIBUTE* pz) { return ShowList<_AX_ATTRIBUTE>(acStem, m, pz, get); }};
}

template <class G, class S, class R>
FileRow FileELEMENT_LIST(const char* acStem, const char* acElement, G get, S set, R)
{
    return {acStem, acElement,
            [=](const FileElements& z, int k) {
                // Odd rows start with occurrence 1 and even rows with occurrence 0, with the group
                // "lever" between the two. Order and mixed kinds are thereby tested together.
                const std::vector<KxmElement*> v = {z.pModel->Occ(k % 2), AttrOf(z.pzGroup2).Get(),
                                                    z.pModel->Occ((k + 1) % 2)};
                EXPECT_EQ(0, set(z.For(acElement), v.data(), 3));
            },
            [=](const FileModel& m, _AX_ATTRIBUTE* pz) { return ShowList<KxmElement>(acStem, m, pz, get); }};
}

template <class G, class S, class R>
FileRow FileOCCURRENCE_LIST(const char* acStem, const char* acElement, G get, S set, R)
{
    return {acStem, acElement,
            [=](const FileElements& z, int) {
                // The reverse of the tree order, so a list rebuilt from the tree would differ.
                const std::vector<KxmOccurrence*> v = {z.pModel->Occ(1), z.pModel->Occ(0)};
                EXPECT_EQ(0, set(z.For(acElement), v.data(), 2));
            },
            [=](const FileModel& m, _AX_ATTRIBUTE* pz) { return ShowList<KxmOccurrence>(acStem, m, pz, get); }};
}

// The same table as above, now calling a File function for each row. The remover is passed to keep
// the signatures uniform and is not used by them.
#define KEL_KINEMATICS_PROPERTY(Stem, acElement, acProperty, Shape)                                          \
    File##Shape(#Stem, acElement, &q3_Get##Stem, &q3_Set##Stem, &q3_Remove##Stem),
const std::vector<FileRow> s_vFileRow = {
#include "vuq_element/annotation/KelKinematicsProperties.def"
};
#undef KEL_KINEMATICS_PROPERTY

// Every property of every kinematics element, by element name.
std::map<std::string, std::string> Picture(const FileModel& m)
{
    std::map<std::string, std::string> mapPicture;
    for (int32_t iType : {30034, 30035, 30036}) {
        std::vector<KxmSmartPtr<KxmAttribute>> v;
        m.pzTree->GetAllAttributeOfType(iType, &v);
        for (const KxmSmartPtr<KxmAttribute>& pzAttr : v) {
            // Keyed by type and name, so two elements of one type need different names or their
            // texts would run together. The map sorts its keys, which makes the result independent
            // of the order in which the elements were read.
            std::string& str = mapPicture[std::to_string(iType) + " " + m.NameOf(pzAttr.Get())];
            // Rows of other elements are shown too, so a property that ended up on the wrong
            // element is noticed.
            for (const FileRow& r : s_vFileRow)
                str += r.fnShow(m, HandleOf(pzAttr));
        }
    }
    return mapPicture;
}

TEST(KinematicsFile, EveryPropertyComesBackFromANeutralFile)
{
    QrvTestDir zDir;
    ASSERT_TRUE(zDir.Ok());
    FileModel zFirst;
    zFirst.Build();
    FileElements z{};
    // Set before the fill functions run, as those for occurrences and elements follow this
    // pointer.
    z.pModel = &zFirst;
    mox::KxmElementOwner* pOwner = zFirst.pzTree.Get();
    // Each element is made before those that list it: the reader relates an
    // element further down the file only once it has read it, behind the
    // list's other entries.
    ASSERT_EQ(0, q3_CreateKinematicsRigidGroup(pOwner, &z.pzGroup));
    ASSERT_EQ(0, q3_CreateKinematicsRigidGroup(pOwner, &z.pzGroup2));
    ASSERT_EQ(0, q3_CreateKinematicsJoint(pOwner, &z.pzJoint2));
    ASSERT_EQ(0, q3_CreateKinematicsJoint(pOwner, &z.pzJoint));
    ASSERT_EQ(0, q3_CreateKinematicsMechanism(pOwner, &z.pzMechanism));
    ASSERT_EQ(0, q3_SetKinematicsMechanismName(z.pzMechanism, "arm & <hand>"));
    ASSERT_EQ(0, q3_SetKinematicsJointName(z.pzJoint, "hinge"));
    ASSERT_EQ(0, q3_SetKinematicsJointName(z.pzJoint2, "slider"));
    ASSERT_EQ(0, q3_SetKinematicsRigidGroupName(z.pzGroup, "base"));
    ASSERT_EQ(0, q3_SetKinematicsRigidGroupName(z.pzGroup2, "lever"));
    // Places count from 1, so the numbers made from k differ from zero and cannot be mistaken for
    // a default.
    for (size_t k = 0; k < s_vFileRow.size(); ++k)
        s_vFileRow[k].fnFill(z, static_cast<int>(k) + 1);
    const std::map<std::string, std::string> mapFirst = Picture(zFirst);
    // Five elements with five distinct keys; fewer entries would mean that two had been merged or
    // one was missing.
    ASSERT_EQ(5u, mapFirst.size());
    // Every row shows on the element it was written to.
    const std::map<std::string, std::string> mapPictureOf = {{"KinematicsMechanism", "30034 arm & <hand>"},
                                                             {"KinematicsJoint", "30035 hinge"},
                                                             {"KinematicsRigidGroup", "30036 base"}};
    // Without this check a property that was not written at all would be missing from both
    // pictures, and the comparison at the end would still succeed.
    for (const FileRow& r : s_vFileRow)
        EXPECT_NE(std::string::npos, mapFirst.at(mapPictureOf.at(r.acElement)).find(r.acStem)) << r.acStem;

    vuq::KelQox3XmlWriter zWriter(KutVersionInfo(3, 4, 0, 0));
    zWriter.WriteQox3(zFirst.pzSession, zDir.File("data.xml"));
    FileModel zSecond;
    zSecond.Read(zDir.File("data.xml"));
    // Both pictures are plain text made the same way, so this compares values, types, order and
    // relations in one step.
    EXPECT_EQ(mapFirst, Picture(zSecond));
}

} // namespace
