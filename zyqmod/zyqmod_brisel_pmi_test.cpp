// The annotation queries of the loaded query plug-in, asked about PMI that
// the kernel built on a cube in the current model and checked against the
// kernel's own accessors.
#include "zyqmod/BriselPmiFixtureTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <functional>
#include <map>
#include <numeric>
#include <set>

namespace {

using pmifixture::Bytes;
using pmifixture::Reply;

// Adds two list readers to the PMI fixture. The tests follow one path: they build a request from
// an annotation's id, send it through the fixture's Answer, Call or ErrorOf, and compare the
// FlatBuffers result or the error text with what the kernel calls stored.
class BriselPmi : public pmifixture::BriselPmiFixture {
protected:
    // Copies each id's bytes out of the FlatBuffers vector, so the list no longer depends on the
    // reply that held it. A null vector gives an empty list, the same as an empty one; a test that
    // must tell the two apart asserts on the pointer itself.
    static std::vector<Bytes> Ids(const flatbuffers::Vector<flatbuffers::Offset<brisel::VuqId>>* ids)
    {
        std::vector<Bytes> list;
        if (ids != nullptr)
            for (const brisel::VuqId* id : *ids)
                list.emplace_back(id->bytes()->begin(), id->bytes()->end());
        return list;
    }
    // Runs a method that takes no arguments and returns its ids. The reply is local, which is fine
    // because Ids copies the bytes before it goes out of scope. A missing id vector is recorded as
    // a failure here and then reads as an empty list.
    std::vector<Bytes> ListOf(const char* method)
    {
        Reply reply;
        const auto* result = Answer<brisel::IdListResult>(method, NoArguments(), reply);
        if (result == nullptr)
            return {};
        EXPECT_NE(nullptr, result->ids()) << method;
        return Ids(result->ids());
    }
};

// Sixteen bytes, the length a valid id has, so a request with it passes the argument check and
// gets as far as the lookup, which then finds nothing. Ids of another length stop earlier, with
// "invalid arguments".
const Bytes kUnknownId(16, 0x42);

// Each list method must name exactly the fixture's annotations of its kind: one missing, one too
// many or one of another kind makes the comparison fail.
TEST_F(BriselPmi, ListsNameTheModelsAnnotationsOfEachKind)
{
    struct Case {
        const char* method;
        std::vector<_AX_ATTRIBUTE*> expected;
    };
    const Case cases[] = {
        {"GetDatums", {datumA_, datumB_}},
        {"GetDimensions", {dimension_}},
        {"GetNotes", {note_}},
        {"GetRoughnesses", {roughness_}},
    };
    for (const Case& c : cases) {
        // Ids are taken from the kernel handles at run time. Both lists are sorted before they are
        // compared, so the order of the answer is not part of the check, while a duplicate still
        // is, since vectors keep repeated entries.
        std::vector<Bytes> expected;
        for (_AX_ATTRIBUTE* annotation : c.expected)
            expected.push_back(IdOf(annotation));
        std::vector<Bytes> listed = ListOf(c.method);
        std::sort(expected.begin(), expected.end());
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(expected, listed) << c.method;
    }
}

// Asks five queries about the fixture's dimension with one request. Each answer is checked before
// the next call reuses the reply, because a FlatBuffers table is a view into its buffer and not a
// copy.
TEST_F(BriselPmi, DimensionQueriesReadTheValueRecord)
{
    const Bytes request = ElementRequest(IdOf(dimension_));
    Reply reply;
    // Kernel type 22 is in the group of type 1.
    const auto* type = Answer<brisel::DimensionTypeResult>("GetDimensionType", request, reply);
    ASSERT_NE(nullptr, type);
    EXPECT_EQ(brisel::DimensionType_Linear, type->type());
    const auto* value = Answer<brisel::DoubleResult>("GetDimensionValue", request, reply);
    ASSERT_NE(nullptr, value);
    EXPECT_EQ(10.0, value->value());
    // Deviation form: the upper tolerance as a number, the lower as a text
    // taken as stored.
    const auto* tolerance = Answer<brisel::DimensionToleranceResult>("GetDimensionTolerance", request, reply);
    ASSERT_NE(nullptr, tolerance);
    // Exact comparison works for both tolerances because neither is computed: one is the stored
    // number and the other the text read as a number. The limit forms, tested further down,
    // subtract and need a margin.
    EXPECT_EQ(0.2, tolerance->upper());
    EXPECT_EQ(-0.1, tolerance->lower());
    const auto* basic = Answer<brisel::BoolResult>("IsDimensionBasicOrTed", request, reply);
    ASSERT_NE(nullptr, basic);
    EXPECT_TRUE(basic->value());
    const auto* reference = Answer<brisel::BoolResult>("IsDimensionReference", request, reply);
    ASSERT_NE(nullptr, reference);
    EXPECT_FALSE(reference->value());
}

TEST_F(BriselPmi, DimensionTypeCodesFallIntoTheirGroups)
{
    // Pairs of kernel type code and expected group. Besides one code for each named group, the
    // table holds codes that belong to none: 0, 4, 26 and the negative -3 must all give Unknown
    // instead of an error.
    const std::pair<int, brisel::DimensionType> cases[] = {
        {0, brisel::DimensionType_Unknown},  {1, brisel::DimensionType_Linear},
        {4, brisel::DimensionType_Unknown},  {5, brisel::DimensionType_Radius},
        {9, brisel::DimensionType_Diameter}, {18, brisel::DimensionType_Angular},
        {21, brisel::DimensionType_Width},   {25, brisel::DimensionType_Location},
        {26, brisel::DimensionType_Unknown}, {-3, brisel::DimensionType_Unknown},
    };
    const Bytes request = ElementRequest(IdOf(dimension_));
    for (const auto& c : cases) {
        // The type is changed on the same dimension in each round while the request stays as it
        // was. This works because the request carries just the id, and the plug-in must read the
        // type anew on each call.
        ASSERT_EQ(0, q3_SetDimensionType(dimension_, c.first));
        Reply reply;
        const auto* type = Answer<brisel::DimensionTypeResult>("GetDimensionType", request, reply);
        ASSERT_NE(nullptr, type) << c.first;
        EXPECT_EQ(c.second, type->type()) << c.first;
    }
}

// Tolerances as the record stores them: deviations (codes 1 and 2), limits
// against the nominal value (3 to 5), or none.
TEST_F(BriselPmi, DimensionTolerancesFromNumbersTextsAndLimits)
{
    // One tolerance record and the two deviations expected from it. The code is the tolerance
    // representation, with 0 meaning that none is set; store writes the fields the case needs and
    // leaves the others unset.
    struct Case {
        const char* what;
        int code;
        std::function<void(_AX_ATTRIBUTE*)> store;
        double upper, lower;
    };
    const auto none = [](_AX_ATTRIBUTE*) {};
    // The last case shows how missing limits count: with nominal 10 and neither limit stored, each
    // limit reads as 0, so both deviations are 0 - 10 = -10. In the plus-minus cases a single text
    // 0.05 gives +0.05 and -0.05, whether or not the token stands before the number.
    const Case cases[] = {
        {"no representation", 0, none, 0.0, 0.0},
        {"plus-minus with its token", 1,
         [](_AX_ATTRIBUTE* r) { q3_SetStructuredValueTolerancePlusMinusAsString(r, "#{plus-minus}0.05"); }, 0.05,
         -0.05},
        {"plus-minus without token", 1,
         [](_AX_ATTRIBUTE* r) { q3_SetStructuredValueTolerancePlusMinusAsString(r, "0.05"); }, 0.05, -0.05},
        {"texts with units and garbage", 2,
         [](_AX_ATTRIBUTE* r) {
             // The number at the start of the text counts and the unit after it is ignored, so
             // "0.1 mm" gives 0.1, while "abc" has no number and gives 0. The plus-minus text, too
             // large for a double, must not disturb the result for code 2.
             q3_SetStructuredValueToleranceUpperAsString(r, "0.1 mm");
             q3_SetStructuredValueToleranceLowerAsString(r, "abc");
             q3_SetStructuredValueTolerancePlusMinusAsString(r, "1e999");
         },
         0.1, 0.0},
        {"limits around the nominal", 3,
         [](_AX_ATTRIBUTE* r) {
             // Limits are absolute sizes and the answer is their distance from the nominal value:
             // 10.2 - 10 = 0.2 above and 9.9 - 10 = -0.1 below.
             q3_SetStructuredValueValue(r, 10.0);
             q3_SetStructuredValueImmediateLower(r, 9.9);
             q3_SetStructuredValueImmediateUpper(r, 10.2);
         },
         0.2, -0.1},
        {"limits without nominal", 3,
         [](_AX_ATTRIBUTE* r) {
             // With no nominal value stored, the lower limit takes its place: 10.2 - 9.9 = 0.3
             // above and 9.9 - 9.9 = 0 below. The upper limit is given as text here, so limits
             // must be read from either form.
             q3_SetStructuredValueImmediateLower(r, 9.9);
             q3_SetStructuredValueImmediateUpperAsString(r, "10.2");
         },
         0.3, 0.0},
        {"no upper limit", 4, [](_AX_ATTRIBUTE* r) { q3_SetStructuredValueValue(r, 10.0); }, -10.0, -10.0},
    };
    for (const Case& c : cases) {
        // A new record for each case keeps fields stored by one case out of the next. Adding a
        // value to a shared record would leave, for example, the nominal 10 in place for the case
        // that needs none.
        _AX_ATTRIBUTE* record = NewAnnotation(KEL_AN_STRUCTURED_VALUE);
        // For code 0 the setter is not called at all, so the case covers a record whose
        // representation was left unset, not one where 0 was stored.
        if (c.code != 0) {
            ASSERT_EQ(0, q3_SetStructuredValueToleranceRep(record, c.code)) << c.what;
        }
        c.store(record);
        ASSERT_EQ(0, q3_SetDimensionStructuredValue(dimension_, record)) << c.what;
        Reply reply;
        const auto* result = Answer<brisel::DimensionToleranceResult>(
            "GetDimensionTolerance", ElementRequest(IdOf(dimension_)), reply);
        ASSERT_NE(nullptr, result) << c.what;
        // A small margin is needed because limit deviations come from a subtraction: in binary
        // floating point 10.2 - 10.0 is not exactly the double nearest to 0.2.
        EXPECT_NEAR(c.upper, result->upper(), 1e-12) << c.what;
        EXPECT_NEAR(c.lower, result->lower(), 1e-12) << c.what;
    }
}

// A negative nominal value counts as not usable. What happens then depends on the representation:
// the limit form answers with the lower limit, the deviation form fails.
TEST_F(BriselPmi, DimensionValueFallsBackToTheLowerLimit)
{
    struct Case {
        const char* what;
        int code;
        double nominal;
        const char* error;
        double value;
    };
    // The lower limit 9.9 is stored in all three cases, so the second shows that the deviation
    // form does not use it even when it is there. The third shows that zero is a real value and
    // not a sign of a missing one.
    const Case cases[] = {
        {"negative nominal, limit form", 3, -2.0, "", 9.9},
        {"negative nominal, deviation form", 1, -2.0, "failed to get value of dimension", 0.0},
        {"zero nominal", 1, 0.0, "", 0.0},
    };
    for (const Case& c : cases) {
        _AX_ATTRIBUTE* record = NewAnnotation(KEL_AN_STRUCTURED_VALUE);
        ASSERT_EQ(0, q3_SetStructuredValueToleranceRep(record, c.code));
        ASSERT_EQ(0, q3_SetStructuredValueValue(record, c.nominal));
        ASSERT_EQ(0, q3_SetStructuredValueImmediateLower(record, 9.9));
        ASSERT_EQ(0, q3_SetDimensionStructuredValue(dimension_, record));
        // Call is used here and not Answer because one case expects an error. The result table is
        // read only when the error is empty; for the failing case the expected value in the table
        // is just a filler.
        const Reply reply = Call("GetDimensionValue", ElementRequest(IdOf(dimension_)));
        EXPECT_EQ(c.error, reply.error) << c.what;
        if (reply.error.empty()) {
            const auto* result = flatbuffers::GetRoot<brisel::DoubleResult>(reply.data.data());
            EXPECT_EQ(c.value, result->value()) << c.what;
        }
    }
}

// A note, or an id that names nothing, is no dimension; only a failed
// lookup makes the flag queries fail.
TEST_F(BriselPmi, DimensionQueriesOnOtherIds)
{
    // The expected error text for a note's id and for an id that names nothing. An empty string
    // means that the call succeeds.
    struct Case {
        const char* method;
        const char* onNote;
        const char* onUnknown;
    };
    // The methods fall into three groups: the type query succeeds for both ids, the value,
    // tolerance and text queries fail for both with one message, and the two flag queries succeed
    // on the note but fail on the unknown id.
    const Case cases[] = {
        {"GetDimensionType", "", ""},
        {"GetDimensionValue", "failed to get value of dimension", "failed to get value of dimension"},
        {"GetDimensionTolerance", "failed to get detail values in dimension",
         "failed to get detail values in dimension"},
        {"IsDimensionBasicOrTed", "", "failed to get basic flag in dimension"},
        {"IsDimensionReference", "", "failed to get reference flag in dimension"},
        {"GetDimensionAppendedText", "failed to get detail values in dimension",
         "failed to get detail values in dimension"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.onNote, ErrorOf(c.method, ElementRequest(IdOf(note_)))) << c.method;
        EXPECT_EQ(c.onUnknown, ErrorOf(c.method, ElementRequest(kUnknownId))) << c.method;
    }
    // Success on a note must still mean a neutral answer: the type is Unknown and the flag is
    // false, so a caller cannot take the note for a dimension.
    Reply reply;
    const auto* type = Answer<brisel::DimensionTypeResult>("GetDimensionType", ElementRequest(IdOf(note_)), reply);
    ASSERT_NE(nullptr, type);
    EXPECT_EQ(brisel::DimensionType_Unknown, type->type());
    const auto* flag = Answer<brisel::BoolResult>("IsDimensionBasicOrTed", ElementRequest(IdOf(note_)), reply);
    ASSERT_NE(nullptr, flag);
    EXPECT_FALSE(flag->value());
}

// Both the dimension and its value record carry texts for the same four places. The test looks at
// both together, then at the record's alone, then at neither, taking the sources away step by
// step, so the order of the steps matters.
TEST_F(BriselPmi, AppendedTextsJoinTheDimensionAndItsRecord)
{
    Reply reply;
    const auto* texts =
        Answer<brisel::AppendedTextResult>("GetDimensionAppendedText", ElementRequest(IdOf(dimension_)), reply);
    ASSERT_NE(nullptr, texts);
    // The dimension's part and the record's part differ in order by place. Prefix and upper text
    // put the dimension's first (2X before R, U1 before U2); suffix and lower text put the
    // record's first (MAX before REF, L1 before L2). Prefix and suffix are joined by a space,
    // upper and lower by a line break.
    EXPECT_EQ("2X R", texts->prefix()->str());
    EXPECT_EQ("MAX REF", texts->suffix()->str());
    EXPECT_EQ("U1\nU2", texts->upper()->str());
    EXPECT_EQ("L1\nL2", texts->lower()->str());
    // One part alone stands without separator; none gives four empty texts.
    ASSERT_EQ(0, q3_RemoveDimensionPrefix(dimension_));
    ASSERT_EQ(0, q3_RemoveDimensionSuffix(dimension_));
    ASSERT_EQ(0, q3_RemoveDimensionUpperString(dimension_));
    ASSERT_EQ(0, q3_RemoveDimensionLowerString(dimension_));
    texts = Answer<brisel::AppendedTextResult>("GetDimensionAppendedText", ElementRequest(IdOf(dimension_)), reply);
    ASSERT_NE(nullptr, texts);
    // What is left after removing the dimension's own texts is the record's share. No leading or
    // trailing space or line break may remain where the other part stood.
    EXPECT_EQ("R", texts->prefix()->str());
    EXPECT_EQ("MAX", texts->suffix()->str());
    EXPECT_EQ("U2", texts->upper()->str());
    EXPECT_EQ("L1", texts->lower()->str());
    // Attaching a new record without texts takes the second source away too. The four strings must
    // then be present and empty, not absent, so a reader can use them without a null check.
    ASSERT_EQ(0, q3_SetDimensionStructuredValue(dimension_, NewAnnotation(KEL_AN_STRUCTURED_VALUE)));
    texts = Answer<brisel::AppendedTextResult>("GetDimensionAppendedText", ElementRequest(IdOf(dimension_)), reply);
    ASSERT_NE(nullptr, texts);
    for (const flatbuffers::String* text : {texts->prefix(), texts->suffix(), texts->upper(), texts->lower()}) {
        ASSERT_NE(nullptr, text);
        EXPECT_EQ("", text->str());
    }
}

// Text queries answer with an empty string, not an error, when the annotation is of another kind
// or the id names nothing. The cases mix right and wrong kinds to pin this for each query.
TEST_F(BriselPmi, TextsOfDatumsNotesAndRoughness)
{
    // A null annotation stands for an id that names nothing; the loop puts kUnknownId in its
    // place, since there is no handle to take an id from.
    struct Case {
        const char* method;
        _AX_ATTRIBUTE* annotation;
        std::string text;
    };
    const Case cases[] = {
        {"GetNoteText", note_, "Deburr all edges"},
        {"GetNoteText", roughness_, ""},
        {"GetRoughnessProcess", roughness_, "ground"},
        {"GetRoughnessRoughness", roughness_, "Ra 0.8"},
        {"GetRoughnessProcess", note_, ""},
        {"GetNoteText", nullptr, ""},
        {"GetRoughnessRoughness", nullptr, ""},
    };
    for (const Case& c : cases) {
        Reply reply;
        const Bytes id = c.annotation != nullptr ? IdOf(c.annotation) : kUnknownId;
        const auto* result = Answer<brisel::TextResult>(c.method, ElementRequest(id), reply);
        ASSERT_NE(nullptr, result) << c.method;
        // The text must be present even when it is empty, so null and "" are checked apart: for a
        // roughness asked for its note text, the pointer is set and the string is empty.
        ASSERT_NE(nullptr, result->text()) << c.method;
        EXPECT_EQ(c.text, result->text()->str()) << c.method;
    }
    // The note is included to show that a label query on something other than a datum gives an
    // empty name instead of failing.
    const std::pair<_AX_ATTRIBUTE*, std::string> labels[] = {{datumA_, "A"}, {datumB_, "B"}, {note_, ""}};
    for (const auto& l : labels) {
        Reply reply;
        const auto* result = Answer<brisel::NameResult>("GetDatumLabel", ElementRequest(IdOf(l.first)), reply);
        ASSERT_NE(nullptr, result);
        ASSERT_NE(nullptr, result->name());
        EXPECT_EQ(l.second, result->name()->str());
    }
    // An empty label text is still a text.
    _AX_ATTRIBUTE* label = nullptr;
    // The note's label is fetched as a handle and its text is changed there. Nothing is set on the
    // note itself, so the empty answer that follows shows that the query reaches the same text
    // object the handle names.
    int32_t found = 0;
    ASSERT_EQ(0, q3_GetNoteLabelText(note_, &label, &found));
    ASSERT_EQ(0, q3_SetTextString(label, ""));
    Reply reply;
    const auto* result = Answer<brisel::TextResult>("GetNoteText", ElementRequest(IdOf(note_)), reply);
    ASSERT_NE(nullptr, result);
    ASSERT_NE(nullptr, result->text());
    EXPECT_EQ("", result->text()->str());
}

// These queries take a tag besides the id. The test covers a name that is set and one that is not,
// locations under right and wrong tags, and reference planes that are complete, degenerate or
// absent.
TEST_F(BriselPmi, AnnotationNameLocationAndReferencePlane)
{
    Reply reply;
    const auto* name = Answer<brisel::NameResult>(
        "GetAnnotationName", AnnotationRequest(brisel::Annotation_Dimension, IdOf(dimension_)), reply);
    ASSERT_NE(nullptr, name);
    EXPECT_EQ("Length A", name->name()->str());
    name = Answer<brisel::NameResult>("GetAnnotationName", AnnotationRequest(brisel::Annotation_Note, IdOf(note_)),
                                      reply);
    ASSERT_NE(nullptr, name);
    ASSERT_NE(nullptr, name->name());
    EXPECT_EQ("", name->name()->str());

    // A dimension is placed at its value record; the tag, not the kernel's
    // type, decides that.
    struct Location {
        // The tag to send, the annotation to name, and the outcome. The point has a meaning only
        // where the error is empty.
        brisel::Annotation tag;
        _AX_ATTRIBUTE* annotation;
        std::string error;
        pmifixture::P3 at;
    };
    // The same dimension is asked twice: under its own tag it sits at its record's point (1, 2,
    // 3), under the datum tag at its own point (7, 8, 9). The note under the dimension tag fails
    // with the dimension's message, because it has no value record to be placed at.
    const Location locations[] = {
        {brisel::Annotation_Dimension, dimension_, "", {1, 2, 3}},
        {brisel::Annotation_Datum, dimension_, "", {7, 8, 9}},
        {brisel::Annotation_Note, note_, "", {-1, 0, 2}},
        {brisel::Annotation_Dimension, note_, "failed to get detail values in dimension", {}},
        {brisel::Annotation_Roughness, roughness_, "failed to get location of input annotation", {}},
        {brisel::Annotation_DatumTarget, datumA_, "failed to get location of input annotation", {}},
        {brisel::Annotation_Datum, nullptr, "failed to get location of input annotation", {}},
    };
    for (const Location& l : locations) {
        const Bytes id = l.annotation != nullptr ? IdOf(l.annotation) : kUnknownId;
        const Reply located = Call("GetAnnotationLocation", AnnotationRequest(l.tag, id));
        EXPECT_EQ(l.error, located.error) << l.tag;
        // A failed call has no result table to read. The test goes by the error actually received,
        // so a case that fails unexpectedly is reported above and then skipped instead of being
        // read from an empty buffer.
        if (!located.error.empty())
            continue;
        const auto* result = flatbuffers::GetRoot<brisel::LocationResult>(located.data.data());
        ASSERT_NE(nullptr, result->location());
        // The parentheses around the point are needed: the preprocessor does not group by braces,
        // so without them the commas would split it into several macro arguments. The same holds
        // for the braced lists in other checks.
        EXPECT_EQ(l.at, (pmifixture::P3{result->location()->x(), result->location()->y(), result->location()->z()}));
    }

    // U (0, 0, 5) comes back unit length; V (0, 0, 0) cannot be and stays.
    const auto* plane = Answer<brisel::ReferencePlaneResult>(
        "GetAnnotationReferencePlane", AnnotationRequest(brisel::Annotation_Datum, IdOf(datumA_)), reply);
    ASSERT_NE(nullptr, plane);
    ASSERT_NE(nullptr, plane->origin());
    ASSERT_NE(nullptr, plane->u_axis());
    ASSERT_NE(nullptr, plane->v_axis());
    EXPECT_EQ(1.0, plane->origin()->z());
    // The stored axis (0, 0, 5) has length 5, so dividing by it gives z = 1. The second axis has
    // length 0 and cannot be divided, so its zeros come back unchanged and the answer holds no
    // NaN.
    EXPECT_EQ(1.0, plane->u_axis()->z());
    EXPECT_EQ(0.0, plane->v_axis()->z());
    // The note has no reference plane. That is still a successful answer: the table is there and
    // its three members are null, which is how a caller tells a missing plane from one at the
    // origin.
    plane = Answer<brisel::ReferencePlaneResult>("GetAnnotationReferencePlane",
                                                 AnnotationRequest(brisel::Annotation_Note, IdOf(note_)), reply);
    ASSERT_NE(nullptr, plane);
    EXPECT_EQ(nullptr, plane->origin());
    EXPECT_EQ(nullptr, plane->u_axis());
    EXPECT_EQ(nullptr, plane->v_axis());
}

// The ids the plug-in gives must be the kernel's persistent ids, byte for byte. The test compares
// them in the order given, with the faces and edges of the cube the model was built on.
TEST_F(BriselPmi, RelatedElementsAreFacesAndEdgesOnly)
{
    Reply reply;
    const auto* related = Answer<brisel::RelatedElementsResult>(
        "GetAnnotationRelatedElements", AnnotationRequest(brisel::Annotation_Dimension, IdOf(dimension_)), reply);
    ASSERT_NE(nullptr, related);
    const auto faceId = [](AX_ELEMENT* face) {
        const AX_PERSIST_ID id = ax_GetFacePersistId(face);
        return Bytes(id.m_aucBytes, id.m_aucBytes + 16);
    };
    const AX_PERSIST_ID edge = ax_GetEdgePersistId(m_zCube.vEdge[0]);
    EXPECT_EQ((std::vector<Bytes>{faceId(m_zCube.vFace[0]), faceId(m_zCube.vFace[1])}), Ids(related->faces()));
    EXPECT_EQ(std::vector<Bytes>{Bytes(edge.m_aucBytes, edge.m_aucBytes + 16)}, Ids(related->edges()));
    // The ids name the kernel's elements again.
    const std::vector<Bytes> faces = Ids(related->faces());
    // Takes the way back: the bytes are turned into a persistent id again and must resolve to the
    // very same face pointer. The bytes were copied into faces first, since related is reused for
    // the next answer.
    const AX_PERSIST_ID first = ax_GetBytesPersistId(faces[0].data());
    EXPECT_EQ(m_zCube.vFace[0], ax_GetPersistIdFace(&first));

    // The id is valid, but the tag says that there is no annotation, so nothing is looked up under
    // it. The answer succeeds with two empty vectors that are present, not null.
    related = Answer<brisel::RelatedElementsResult>(
        "GetAnnotationRelatedElements", AnnotationRequest(brisel::Annotation_NONE, IdOf(dimension_)), reply);
    ASSERT_NE(nullptr, related);
    ASSERT_NE(nullptr, related->faces());
    ASSERT_NE(nullptr, related->edges());
    EXPECT_EQ(0u, related->faces()->size());
    EXPECT_EQ(0u, related->edges()->size());
}

// Two annotations are associated when the stacks of the candidates link them, either by a common
// member or because one is in the other's stack. The helper below sends a target with a candidate
// list and collects the answer by id.
TEST_F(BriselPmi, AssociatedAnnotationsFollowStacksOfCandidates)
{
    // P and R share S in their stacks; Q stands alone; the dimension's
    // stack holds the note.
    _AX_ATTRIBUTE* p = NewAnnotation(KEL_AN_NOTE);
    _AX_ATTRIBUTE* q = NewAnnotation(KEL_AN_NOTE);
    _AX_ATTRIBUTE* r = NewAnnotation(KEL_AN_GDT);
    _AX_ATTRIBUTE* shared = NewAnnotation(KEL_AN_NOTE);
    ASSERT_EQ(0, q3_SetAnnStack(p, &shared, 1));
    ASSERT_EQ(0, q3_SetAnnStack(r, &shared, 1));
    // The result goes out through a parameter because a fatal googletest assertion needs a
    // function returning void. Such an assertion leaves just this lambda, not the test around it.
    // The target is sent under the note tag, even when it is the dimension, so here the id decides
    // what is found.
    const auto ask = [&](_AX_ATTRIBUTE* target, const std::vector<_AX_ATTRIBUTE*>& candidates,
                         std::map<Bytes, brisel::Annotation>& listed) {
        flatbuffers::FlatBufferBuilder fbb;
        const auto targetRef = Ref(fbb, brisel::Annotation_Note, IdOf(target));
        std::vector<flatbuffers::Offset<brisel::AnnotationRef>> refs;
        for (_AX_ATTRIBUTE* c : candidates)
            refs.push_back(Ref(fbb, brisel::Annotation_GeometricTolerance, IdOf(c), 3));
        const auto vector = fbb.CreateVector(refs);
        fbb.Finish(brisel::CreateAssociatedAnnotationsArgs(fbb, targetRef, vector));
        Reply reply;
        const auto* result = Answer<brisel::AnnotationListResult>("GetAnnotationAssociatedAnnotations",
                                                                  pmifixture::Finished(fbb), reply);
        ASSERT_NE(nullptr, result);
        ASSERT_NE(nullptr, result->annotations());
        // Cleared on every use, so entries of the previous question cannot satisfy the next. If an
        // assertion above fails, the map keeps its old content, but the test has failed by then.
        listed.clear();
        for (const brisel::AnnotationRef* ref : *result->annotations()) {
            const brisel::GeometricToleranceRef* gdt = ref->annotation_as_GeometricTolerance();
            const brisel::VuqId* plain = ref->annotation_as_Note();
            // The candidates used here can come back as a tolerance or as a note. For another tag
            // both accessors return null and the assertion that follows stops the helper before
            // the bytes are read.
            const auto* bytes = gdt != nullptr ? gdt->id() : plain != nullptr ? plain->bytes() : nullptr;
            ASSERT_NE(nullptr, bytes);
            // Rebuilt from the kernel: the tag is the kernel's type, a
            // tolerance comes back at row 0.
            if (gdt != nullptr) {
                EXPECT_EQ(0, gdt->row());
            }
            // Keyed by id, so the order of the answer plays no part. The tag is kept as the value
            // because candidates are all sent as tolerances: a note that comes back as a note
            // shows that the tag was not echoed.
            listed[Bytes(bytes->begin(), bytes->end())] = ref->annotation_type();
        }
    };
    std::map<Bytes, brisel::Annotation> listed;
    // The target is among its own candidates but must not be listed as its own associate. Q shares
    // no stack member and drops out, and R, though given twice, is expected under one id with the
    // tolerance tag.
    ask(p, {p, q, r, r}, listed);
    EXPECT_EQ((std::map<Bytes, brisel::Annotation>{{IdOf(r), brisel::Annotation_GeometricTolerance}}), listed);
    // Here the link is direct: the note is itself a member of the dimension's stack, with no third
    // annotation between them. Q is again the one that must not appear.
    ask(dimension_, {dimension_, note_, q}, listed);
    EXPECT_EQ((std::map<Bytes, brisel::Annotation>{{IdOf(note_), brisel::Annotation_Note}}), listed);
    // The target's own stack counts only when it is a candidate.
    ask(dimension_, {note_, q}, listed);
    EXPECT_TRUE(listed.empty());
    // An empty candidate list is a valid question with an empty answer, even though the target has
    // a stack of its own.
    ask(p, {}, listed);
    EXPECT_TRUE(listed.empty());
}

// The (frame, row) pairs a tolerance list names, in order.
std::vector<std::pair<Bytes, int>> Tolerances(const brisel::GeometricToleranceListResult* result)
{
    // Copies the ids and widens each row to int, so the pairs stay usable after the reply is
    // reused. The caller must have checked that the result is not null, and the result must carry
    // its tolerance vector.
    std::vector<std::pair<Bytes, int>> list;
    for (const brisel::GeometricToleranceRef* ref : *result->tolerances())
        list.emplace_back(Bytes(ref->id()->begin(), ref->id()->end()), ref->row());
    return list;
}

// A tolerance is named by its frame's id and a row. The list names just the first row of each
// group, yet the queries for type, value and texts must answer for every row, including those that
// are not listed.
TEST_F(BriselPmi, GeometricTolerancesAreTheGroupHeadsOfEachFrame)
{
    Reply reply;
    const auto* list = Answer<brisel::GeometricToleranceListResult>("GetGeometricTolerances", NoArguments(), reply);
    ASSERT_NE(nullptr, list);
    const Bytes frame = IdOf(frame_);
    // The frame has three rows and row 0 spans row 1. So rows 0 and 1 form one group, row 2
    // another, and the list holds the heads 0 and 2.
    EXPECT_EQ((std::vector<std::pair<Bytes, int>>{{frame, 0}, {frame, 2}}), Tolerances(list));

    struct Row {
        int row;
        int type;
        double value;
        const char* prefix;
        const char* suffix;
    };
    // Row 1 is included although the list leaves it out. Its own value and prefix, 0.02 and "4X",
    // must come back and not those of its head, 0.05 and "2X".
    const Row rows[] = {{0, 10, 0.05, "2X", "M"}, {1, 10, 0.02, "4X", ""}, {2, 2, 0.1, "", ""}};
    for (const Row& r : rows) {
        const Bytes request = ToleranceRequest(frame, r.row);
        const auto* type = Answer<brisel::GeometricToleranceTypeResult>("GetGeometricToleranceType", request, reply);
        ASSERT_NE(nullptr, type) << r.row;
        EXPECT_EQ(r.type, type->type()) << r.row;
        const auto* value = Answer<brisel::DoubleResult>("GetGeometricToleranceValue", request, reply);
        ASSERT_NE(nullptr, value) << r.row;
        EXPECT_EQ(r.value, value->value()) << r.row;
        const auto* prefix = Answer<brisel::TextResult>("GetGeometricTolerancePrefix", request, reply);
        ASSERT_NE(nullptr, prefix) << r.row;
        EXPECT_EQ(r.prefix, prefix->text()->str()) << r.row;
        const auto* suffix = Answer<brisel::TextResult>("GetGeometricToleranceSuffix", request, reply);
        ASSERT_NE(nullptr, suffix) << r.row;
        EXPECT_EQ(r.suffix, suffix->text()->str()) << r.row;
    }
    // The frame's texts, whatever the row.
    const auto* texts =
        Answer<brisel::AppendedTextResult>("GetGeometricToleranceAppendedText", ToleranceRequest(frame, 2), reply);
    ASSERT_NE(nullptr, texts);
    EXPECT_EQ("left", texts->prefix()->str());
    EXPECT_EQ("right", texts->suffix()->str());
    EXPECT_EQ("above", texts->upper()->str());
    EXPECT_EQ("below", texts->lower()->str());
}

// A frame may claim more rows than a reference's signed-byte row can name:
// those past it must not come back as negative rows or as rows 0, 1, ...
// again.
TEST_F(BriselPmi, FrameRowsPastTheReferenceRangeAreNotListed)
{
    _AX_ATTRIBUTE* frame = NewAnnotation(KEL_AN_GDT);
    // Only row 0 gets a type and a value. The row count is then raised by itself, so the remaining
    // rows exist by number alone.
    ASSERT_EQ(0, q3_SetGdtType(frame, 5, 0));
    ASSERT_EQ(0, q3_SetGdtValue(frame, 0.1, 0));
    // A signed byte ends at 127, so 128 rows fit exactly as rows 0 to 127. With 300 rows, row 128
    // would turn into -128 and row 256 into 0 if it were cut to a byte. Both counts must therefore
    // list the same 128 rows.
    for (const int32_t rows : {128, 300}) {
        ASSERT_EQ(0, q3_SetGdtNumRows(frame, rows));
        Reply reply;
        const auto* list =
            Answer<brisel::GeometricToleranceListResult>("GetGeometricTolerances", NoArguments(), reply);
        ASSERT_NE(nullptr, list) << rows;
        const Bytes id = IdOf(frame);
        // The list covers the whole model, so it also holds the rows of the fixture's frame. They
        // are filtered out by id before the comparison.
        std::vector<int> own;
        for (const auto& [frameId, row] : Tolerances(list))
            if (frameId == id)
                own.push_back(row);
        // Without spans every row heads its own group, up to the last a row byte holds.
        std::vector<int> expected(128);
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(expected, own) << rows;
    }
}

// First the type codes at the edges of the accepted range, then requests for rows or frames that
// do not exist. For the latter, some queries must fail and others answer with nothing.
TEST_F(BriselPmi, ToleranceTypesOutsideTheCharacteristicsAreRefused)
{
    struct Case {
        int type;
        const char* error;
    };
    // Both edges are tested from both sides: 1 and 15 are accepted and come back unchanged, 0 and
    // 16 are refused. The row exists in each case, so the error names the type and not the lookup.
    const Case cases[] = {{1, ""}, {15, ""}, {0, "invalid tolerance type"}, {16, "invalid tolerance type"}};
    for (const Case& c : cases) {
        ASSERT_EQ(0, q3_SetGdtType(frame_, c.type, 2));
        const Reply reply = Call("GetGeometricToleranceType", ToleranceRequest(IdOf(frame_), 2));
        EXPECT_EQ(c.error, reply.error) << c.type;
        if (reply.error.empty()) {
            const auto* result = flatbuffers::GetRoot<brisel::GeometricToleranceTypeResult>(reply.data.data());
            EXPECT_EQ(c.type, result->type()) << c.type;
        }
    }
    // Rows the kernel refuses, and frames that name nothing.
    for (const auto& request : {ToleranceRequest(IdOf(frame_), -1), ToleranceRequest(IdOf(frame_), 100),
                                ToleranceRequest(kUnknownId, 0)}) {
        // A negative row, a row far past the end and an unknown frame must be indistinguishable to
        // the caller: each gives the same message. The texts are compared letter by letter, so the
        // spelling in these literals must match the plug-in's.
        EXPECT_EQ("failed to get tolerance type of geometric tolerance", ErrorOf("GetGeometricToleranceType", request));
        EXPECT_EQ("failed to get tolerance value of geometric tolernace",
                  ErrorOf("GetGeometricToleranceValue", request));
        Reply reply;
        const auto* frames =
            Answer<brisel::CompositeFrameListResult>("GetGeometricToleranceCompositeFrames", request, reply);
        ASSERT_NE(nullptr, frames);
        // Composite frames and prefixes treat a missing row as having none: the call succeeds with
        // an empty list or an empty text, unlike the type and value queries above.
        EXPECT_EQ(0u, frames->frames()->size());
        const auto* prefix = Answer<brisel::TextResult>("GetGeometricTolerancePrefix", request, reply);
        ASSERT_NE(nullptr, prefix);
        EXPECT_EQ("", prefix->text()->str());
    }
}

// First the datums that row 0 refers to, then the rows joined to it as composite frames, and last
// two spans that lead to rows without a value. The spans are changed at the end because they alter
// the grouping the earlier checks rely on.
TEST_F(BriselPmi, DatumReferenceFramesAndCompositeFrames)
{
    const Bytes a = IdOf(datumA_);
    const Bytes b = IdOf(datumB_);
    Reply reply;
    const auto* result = Answer<brisel::DatumReferenceFrameResult>("GetGeometricToleranceDatumReferenceFrame",
                                                                   ToleranceRequest(IdOf(frame_), 0), reply);
    ASSERT_NE(nullptr, result);
    ASSERT_NE(nullptr, result->frame());
    // The fourth cell is no part of the frame.
    EXPECT_EQ((std::vector<Bytes>{a, b}), Ids(result->frame()->primary()));
    // One cell may name several datums: the primary cell gives A and B, the secondary B alone. The
    // tertiary cell is empty but must still be a vector, hence the null check before its size is
    // read.
    EXPECT_EQ(std::vector<Bytes>{b}, Ids(result->frame()->secondary()));
    ASSERT_NE(nullptr, result->frame()->tertiary());
    EXPECT_EQ(0u, result->frame()->tertiary()->size());

    const auto* composite = Answer<brisel::CompositeFrameListResult>("GetGeometricToleranceCompositeFrames",
                                                                     ToleranceRequest(IdOf(frame_), 0), reply);
    ASSERT_NE(nullptr, composite);
    ASSERT_EQ(1u, composite->frames()->size());
    // The composite frame is row 1, which row 0 spans. It carries its own value, prefix and
    // datums, so it refers to A alone while its head refers to A and B.
    const brisel::CompositeFrame* row1 = composite->frames()->Get(0);
    EXPECT_EQ(0.02, row1->value());
    EXPECT_EQ("4X", row1->prefix()->str());
    EXPECT_EQ("", row1->suffix()->str());
    EXPECT_EQ(std::vector<Bytes>{a}, Ids(row1->datum_reference_frame()->primary()));
    EXPECT_EQ(0u, row1->datum_reference_frame()->secondary()->size());
    // Neither row leads a longer group: row 1 is a member of row 0's, and row 2 stands alone. Both
    // answer with an empty list, not with an error and not with the rows of the head.
    for (int row : {1, 2}) {
        composite = Answer<brisel::CompositeFrameListResult>("GetGeometricToleranceCompositeFrames",
                                                             ToleranceRequest(IdOf(frame_), row), reply);
        ASSERT_NE(nullptr, composite);
        EXPECT_EQ(0u, composite->frames()->size()) << row;
    }
    // A composite row without value fails the whole answer.
    ASSERT_EQ(0, q3_SetGdtRowSpan(frame_, 2, 2, 0));
    // The span of 2 set at row 2 joins row 3 to it, and row 3 has no value. A partial list would
    // hide the gap from the caller, so an error is expected in place of the rows that could be
    // read.
    EXPECT_EQ("failed to get tolerance value of composite frame",
              ErrorOf("GetGeometricToleranceCompositeFrames", ToleranceRequest(IdOf(frame_), 2)));
    // A span reaching past the kernel's last row fails the same way, at once.
    ASSERT_EQ(0, q3_SetGdtRowSpan(frame_, 2000000000, 0, 0));
    EXPECT_EQ("failed to get tolerance value of composite frame",
              ErrorOf("GetGeometricToleranceCompositeFrames", ToleranceRequest(IdOf(frame_), 0)));
}

// Models from source 117 also group rows by equal type.
TEST_F(BriselPmi, TypeGroupedFramesOfSource117)
{
    // The fixture's model is made for each test.
    ASSERT_EQ(0, ax_SetModelOrgCadId(ax_GetModel(), 117));
    _AX_ATTRIBUTE* frame = NewAnnotation(KEL_AN_GDT);
    // No spans are set on this frame, so any grouping must come from the types. Equal neighbours
    // form the groups 0 to 1 and 2 to 4, which makes rows 0 and 2 the heads.
    const int types[] = {5, 5, 7, 7, 7};
    for (int row = 0; row < 5; ++row) {
        ASSERT_EQ(0, q3_SetGdtType(frame, types[row], row));
        // Each row gets a different value, row 0 0.01 up to row 4 0.05, so a value in a later
        // answer tells which row it came from.
        ASSERT_EQ(0, q3_SetGdtValue(frame, 0.01 * (row + 1), row));
    }
    // The fixture's frame (types 10, 10, 2; row 0 spans row 1) keeps its heads.
    const Bytes id = IdOf(frame);
    Reply reply;
    const auto* list = Answer<brisel::GeometricToleranceListResult>("GetGeometricTolerances", NoArguments(), reply);
    ASSERT_NE(nullptr, list);
    std::vector<std::pair<Bytes, int>> listed = Tolerances(list);
    std::vector<std::pair<Bytes, int>> own;
    // Keeps this frame's entries in their listed order. The fixture's own frame is in the same
    // list and would otherwise break the comparison.
    std::copy_if(listed.begin(), listed.end(), std::back_inserter(own), [&](const auto& t) { return t.first == id; });
    EXPECT_EQ((std::vector<std::pair<Bytes, int>>{{id, 0}, {id, 2}}), own);
    // Returns the values of the rows joined to the given head. The head itself is not among them:
    // row 0 gives 0.02 from row 1, and row 2 gives 0.04 and 0.05 from rows 3 and 4. A failed
    // answer reads as an empty list.
    const auto compositeRows = [&](int row) {
        std::vector<double> values;
        const auto* result = Answer<brisel::CompositeFrameListResult>("GetGeometricToleranceCompositeFrames",
                                                                      ToleranceRequest(id, row), reply);
        if (result != nullptr)
            for (const brisel::CompositeFrame* f : *result->frames())
                values.push_back(f->value());
        return values;
    };
    EXPECT_EQ(std::vector<double>{0.02}, compositeRows(0));
    EXPECT_EQ((std::vector<double>{0.04, 0.05}), compositeRows(2));
    // A first row of type 0 is not listed.
    ASSERT_EQ(0, q3_SetGdtType(frame, 0, 0));
    // The types are now 0, 5, 7, 7, 7. Row 1 no longer equals the row before it and becomes a head
    // of its own, so the list moves from rows 0 and 2 to rows 1 and 2.
    list = Answer<brisel::GeometricToleranceListResult>("GetGeometricTolerances", NoArguments(), reply);
    ASSERT_NE(nullptr, list);
    listed = Tolerances(list);
    own.clear();
    std::copy_if(listed.begin(), listed.end(), std::back_inserter(own), [&](const auto& t) { return t.first == id; });
    EXPECT_EQ((std::vector<std::pair<Bytes, int>>{{id, 1}, {id, 2}}), own);
}

// The note's graphic is spread over several elements, and the answer merges them into one set of
// polylines and one mesh. The mesh part needs care, since each element numbers its vertices from
// 0.
TEST_F(BriselPmi, GraphicMergesPolylinesAndTriangleMeshes)
{
    Reply reply;
    const auto* result = Answer<brisel::AnnotationGraphicResult>(
        "GetAnnotationGraphic", AnnotationRequest(brisel::Annotation_Note, IdOf(note_)), reply);
    ASSERT_NE(nullptr, result);
    const brisel::AnnotationGraphic* graphic = result->graphic();
    ASSERT_NE(nullptr, graphic);
    ASSERT_NE(nullptr, graphic->points());
    EXPECT_EQ(0u, graphic->points()->size());
    // Seven doubles make two points.
    ASSERT_EQ(2u, graphic->polylines()->size());
    // A point takes three doubles, so seven give two points and the one left over is dropped. The
    // other polyline must also have two points, which shows that the leftover does not run into
    // its neighbour.
    EXPECT_EQ(2u, graphic->polylines()->Get(0)->points()->size());
    EXPECT_EQ(2u, graphic->polylines()->Get(1)->points()->size());
    EXPECT_EQ(1.0, graphic->polylines()->Get(0)->points()->Get(1)->x());
    // Eight vertices; the quadrilateral is left out; the second mesh's
    // triangles index its own vertices 4 to 7.
    ASSERT_EQ(8u, graphic->vertices()->size());
    const std::vector<uint32_t> triangles(graphic->triangle_indices()->begin(), graphic->triangle_indices()->end());
    // Each mesh gives the triangles 0 1 2 and 0 2 3. The first mesh has four vertices, so 4 is
    // added to the second one's indices, which makes them 4 5 6 and 4 6 7.
    EXPECT_EQ((std::vector<uint32_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}), triangles);
    // Checks the shift by position: the first mesh lies at z = 0 and the second at z = 10. The
    // first six indices must lead to vertices at 0 and the rest to vertices at 10; without the
    // shift all would be 0.
    for (size_t i = 0; i < triangles.size(); ++i)
        EXPECT_EQ(i < 6 ? 0.0 : 10.0, graphic->vertices()->Get(triangles[i])->z()) << i;

    // No annotation, or one without graphic: four empty vectors.
    for (const Bytes& request : {AnnotationRequest(brisel::Annotation_DatumTarget, IdOf(note_)),
                                 AnnotationRequest(brisel::Annotation_Dimension, IdOf(dimension_))}) {
        // The first request has a valid id under a tag that names nothing, the second a real
        // annotation without graphic. Both succeed with a graphic table whose vectors are empty,
        // so their sizes can be read directly.
        result = Answer<brisel::AnnotationGraphicResult>("GetAnnotationGraphic", request, reply);
        ASSERT_NE(nullptr, result);
        graphic = result->graphic();
        ASSERT_NE(nullptr, graphic);
        for (size_t size : {graphic->polylines()->size(), graphic->points()->size(),
                            graphic->triangle_indices()->size(), graphic->vertices()->size()})
            EXPECT_EQ(0u, size);
    }
}

// A set of two vertices gives neither vertices nor triangles, even for a
// polygon that uses them; the other element's mesh numbers from 0.
TEST_F(BriselPmi, GraphicSetsOfFewerThanThreeVerticesAddNoMesh)
{
    _AX_ATTRIBUTE* thin = NewAnnotation(KEL_AN_GRAPHIC_DATA_ELEM);
    mox::KxmDefaultPolygonSet* set = nullptr;
    ASSERT_EQ(0, q3_CreateDefaultPolygonSet(2, &set));
    const pmifixture::P3 ends[] = {{0, 0, 0}, {1, 0, 0}};
    int64_t vertex[2] = {};
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(0, q3_AddDefaultPolygonSetVertex(set, ends[i].data(), &vertex[i]));
    // The polygon names its first vertex twice and so has three corners from two vertices. It
    // looks like a triangle by its count and would be listed if the number of vertices in the set
    // were not checked.
    const int64_t uses[] = {vertex[0], vertex[1], vertex[0]};
    int64_t polygon = 0;
    ASSERT_EQ(0, q3_AddDefaultPolygonSetPolygon(set, 3, uses, nullptr, &polygon));
    ASSERT_EQ(0, q3_SetAnnRawPolygonSet(thin, set));
    ASSERT_EQ(0, q3_DeleteDefaultPolygonSet(&set));
    _AX_ATTRIBUTE* square = NewAnnotation(KEL_AN_GRAPHIC_DATA_ELEM);
    // A fatal assertion inside the helper would leave just the helper. The wrapper makes it end
    // this test too, before the half-built mesh is used.
    ASSERT_NO_FATAL_FAILURE(SetMesh(square, 5.0, false));
    // The thin element comes first on purpose. If its two vertices were counted, the square's
    // indices would start at 2 and not at 0, and the vertex total would be 6 and not 4.
    _AX_ATTRIBUTE* elements[] = {thin, square};
    ASSERT_EQ(0, q3_SetGraphicDataElem(roughness_, elements, 2));

    Reply reply;
    const auto* result = Answer<brisel::AnnotationGraphicResult>(
        "GetAnnotationGraphic", AnnotationRequest(brisel::Annotation_Roughness, IdOf(roughness_)), reply);
    ASSERT_NE(nullptr, result);
    const brisel::AnnotationGraphic* graphic = result->graphic();
    EXPECT_EQ(0u, graphic->polylines()->size());
    ASSERT_EQ(4u, graphic->vertices()->size());
    EXPECT_EQ(5.0, graphic->vertices()->Get(0)->z());
    const std::vector<uint32_t> triangles(graphic->triangle_indices()->begin(), graphic->triangle_indices()->end());
    EXPECT_EQ((std::vector<uint32_t>{0, 1, 2, 0, 2, 3}), triangles);
}

// A table finished without its required fields: the generated builders
// assert them, so a request that lacks one is put together by hand.
template <class T>
Bytes WithoutRequired(const std::function<void(flatbuffers::FlatBufferBuilder&, flatbuffers::uoffset_t)>& add = {})
{
    flatbuffers::FlatBufferBuilder fbb;
    // StartTable and EndTable are the untyped level of the builder and check no required fields.
    // The callback runs between them, so it may add fields, but strings, vectors and tables must
    // have been made earlier. With no callback the table is empty.
    const flatbuffers::uoffset_t start = fbb.StartTable();
    if (add)
        add(fbb, start);
    fbb.Finish(flatbuffers::Offset<T>(fbb.EndTable(start)));
    return pmifixture::Finished(fbb);
}

// Every method that takes arguments is sent six damaged requests and then a valid one over the
// same call object. The valid request guards against a refusal for some other reason and shows
// that earlier failures leave no trace.
TEST_F(BriselPmi, MalformedRequestsThenAValidOne)
{
    // The request that must succeed, and one that is a well-formed buffer but lacks a required
    // field, so it can be refused only by checking the fields and not the layout.
    struct Method {
        const char* name;
        Bytes valid;
        Bytes missingRequired;
    };
    const Bytes element = WithoutRequired<brisel::ElementArgs>();
    const Bytes annotation = WithoutRequired<brisel::AnnotationArgs>();
    const Bytes tolerance = WithoutRequired<brisel::GeometricToleranceArgs>();
    const Bytes dimension = ElementRequest(IdOf(dimension_));
    const Bytes note = AnnotationRequest(brisel::Annotation_Note, IdOf(note_));
    const Bytes row = ToleranceRequest(IdOf(frame_), 0);
    // Candidates without target, and a target without candidates.
    flatbuffers::FlatBufferBuilder fbb;
    const auto target = Ref(fbb, brisel::Annotation_Note, IdOf(note_));
    const auto none = fbb.CreateVector(std::vector<flatbuffers::Offset<brisel::AnnotationRef>>{});
    fbb.Finish(brisel::CreateAssociatedAnnotationsArgs(fbb, target, none));
    const Bytes associated = pmifixture::Finished(fbb);
    // The vector is made before the table starts: the builder refuses
    // nesting.
    Bytes noTarget;
    {
        flatbuffers::FlatBufferBuilder b;
        const auto candidates = b.CreateVector(std::vector<flatbuffers::Offset<brisel::AnnotationRef>>{});
        // This request has the candidates but no target, the one field that is missing. The
        // generated builder would assert on that, so the table is put together by hand.
        const flatbuffers::uoffset_t start = b.StartTable();
        b.AddOffset(brisel::AssociatedAnnotationsArgs::VT_CANDIDATES, candidates);
        b.Finish(flatbuffers::Offset<brisel::AssociatedAnnotationsArgs>(b.EndTable(start)));
        noTarget = pmifixture::Finished(b);
    }
    const Method methods[] = {
        {"GetAnnotationAssociatedAnnotations", associated, noTarget},
        {"GetAnnotationGraphic", note, annotation},
        {"GetAnnotationLocation", note, annotation},
        {"GetAnnotationName", note, annotation},
        {"GetAnnotationReferencePlane", note, annotation},
        {"GetAnnotationRelatedElements", note, annotation},
        {"GetDatumLabel", ElementRequest(IdOf(datumA_)), element},
        {"GetDimensionAppendedText", dimension, element},
        {"GetDimensionTolerance", dimension, element},
        {"GetDimensionType", dimension, element},
        {"GetDimensionValue", dimension, element},
        {"GetGeometricToleranceAppendedText", row, tolerance},
        {"GetGeometricToleranceCompositeFrames", row, tolerance},
        {"GetGeometricToleranceDatumReferenceFrame", row, tolerance},
        {"GetGeometricTolerancePrefix", row, tolerance},
        {"GetGeometricToleranceSuffix", row, tolerance},
        {"GetGeometricToleranceType", row, tolerance},
        {"GetGeometricToleranceValue", row, tolerance},
        {"GetNoteText", ElementRequest(IdOf(note_)), element},
        {"GetRoughnessProcess", ElementRequest(IdOf(roughness_)), element},
        {"GetRoughnessRoughness", ElementRequest(IdOf(roughness_)), element},
        {"IsDimensionBasicOrTed", dimension, element},
        {"IsDimensionReference", dimension, element},
    };
    for (const Method& m : methods) {
        const Bytes& v = m.valid;
        // A FlatBuffer starts with a four-byte offset to its root table. The first three copies
        // damage just that offset: zero makes the root point at the offset itself, adding one
        // makes it misaligned, and the buffer's size makes it point just past the end.
        Bytes rootZero = v;
        std::fill(rootZero.begin(), rootZero.begin() + 4, uint8_t{0});
        Bytes misaligned = v;
        misaligned[0] = static_cast<uint8_t>(misaligned[0] + 1);
        Bytes pastEnd = v;
        const uint32_t end = static_cast<uint32_t>(v.size());
        std::memcpy(pastEnd.data(), &end, 4);
        // The other three leave the root offset alone: the first 11 bytes only, the buffer without
        // its last 8 bytes, and the table without its required field. The order matters for
        // reading a failure, since the message gives the index.
        const Bytes malformed[] = {
            Bytes(v.begin(), v.begin() + 11), rootZero, misaligned, pastEnd,
            Bytes(v.begin(), v.end() - 8), m.missingRequired,
        };
        // One call object serves all the requests for a method. A result or an error kept from an
        // earlier invoke would therefore show up in the checks of a later one.
        zyqm1_call__* call = h_->create_call(handle_, m.name);
        ASSERT_NE(nullptr, call) << m.name;
        for (size_t i = 0; i < std::size(malformed); ++i) {
            h_->invoke(call, malformed[i].data(), malformed[i].size());
            EXPECT_EQ(nullptr, h_->result_data(call)) << m.name << " case " << i;
            // last_error returns null when there is no error, and a std::string must not be made
            // from null. The fallback to an empty text turns a missing error into a normal test
            // failure.
            EXPECT_EQ(std::string("invalid arguments"), h_->last_error() ? h_->last_error() : "") << m.name << " " << i;
        }
        h_->invoke(call, v.data(), v.size());
        // After six failures the same call must give a result, and the error must be back to null.
        // A host can thus go on using a call object after a refused request.
        EXPECT_NE(nullptr, h_->result_data(call)) << m.name;
        EXPECT_EQ(nullptr, h_->last_error()) << m.name;
        h_->destroy_call(call);
    }
}

// Ids not 16 bytes long are refused before any lookup, in every place a
// request carries one.
TEST_F(BriselPmi, MalformedIdsAreInvalidArguments)
{
    struct Case {
        const char* method;
        Bytes request;
    };
    // One byte too short and one too long for the 16 bytes of an id. The empty ids in the cases
    // below cover the remaining edge.
    const Bytes shortId(15, 1);
    const Bytes longId(17, 1);
    flatbuffers::FlatBufferBuilder fbb;
    const auto ref = Ref(fbb, brisel::Annotation_Note, IdOf(note_));
    // The target is valid here and the single candidate is not, so the request is refused only if
    // the ids inside the candidate list are checked as well as the target's.
    const auto candidates = fbb.CreateVector(
        std::vector<flatbuffers::Offset<brisel::AnnotationRef>>{Ref(fbb, brisel::Annotation_Datum, shortId)});
    fbb.Finish(brisel::CreateAssociatedAnnotationsArgs(fbb, ref, candidates));
    // A tolerance reference without its id; the reference is made before the
    // table starts, as the builder refuses nesting.
    Bytes toleranceWithoutId;
    {
        flatbuffers::FlatBufferBuilder b;
        const auto tolerance = brisel::CreateGeometricToleranceRef(b);
        const flatbuffers::uoffset_t start = b.StartTable();
        b.AddOffset(brisel::GeometricToleranceArgs::VT_TOLERANCE, tolerance);
        b.Finish(flatbuffers::Offset<brisel::GeometricToleranceArgs>(b.EndTable(start)));
        toleranceWithoutId = pmifixture::Finished(b);
    }
    // The cases cover each kind of request that carries an id: element, annotation under a plain
    // and under a tolerance tag, candidate list and tolerance. The last one leaves the id out
    // altogether, which must count as malformed and not as unknown.
    const Case cases[] = {
        {"GetDimensionValue", ElementRequest({})},
        {"GetDatumLabel", ElementRequest(shortId)},
        {"GetNoteText", ElementRequest(longId)},
        {"GetAnnotationName", AnnotationRequest(brisel::Annotation_Note, shortId)},
        {"GetAnnotationGraphic", AnnotationRequest(brisel::Annotation_GeometricTolerance, longId)},
        {"GetAnnotationLocation", AnnotationRequest(brisel::Annotation_Dimension, {})},
        {"GetAnnotationAssociatedAnnotations", pmifixture::Finished(fbb)},
        {"GetGeometricToleranceType", ToleranceRequest(shortId, 0)},
        {"GetGeometricToleranceValue", ToleranceRequest({}, 0)},
        {"GetGeometricToleranceAppendedText", toleranceWithoutId},
    };
    for (const Case& c : cases)
        EXPECT_EQ("invalid arguments", ErrorOf(c.method, c.request)) << c.method;
}

// A reference without member, with the datum-target tag or with a tag the
// plug-in does not know names no annotation.
TEST_F(BriselPmi, ReferencesThatNameNoAnnotation)
{
    // Builds an annotation request with tag and member set independently. The fixture's own helper
    // takes a tag of the enum type; here the tag is a raw number, so values outside the enum and a
    // tag without its member can be sent too.
    const auto build = [&](uint8_t tag, bool member) {
        flatbuffers::FlatBufferBuilder fbb;
        // The byte vector and the id table come before the reference builder, because that builder
        // opens a table and nothing else may be created until it is finished. Without a member the
        // id stays in the buffer with nothing pointing to it.
        const auto bytes = fbb.CreateVector(IdOf(note_));
        const auto id = brisel::CreateVuqId(fbb, bytes);
        brisel::AnnotationRefBuilder ref(fbb);
        ref.add_annotation_type(static_cast<brisel::Annotation>(tag));
        if (member)
            ref.add_annotation(id.Union());
        const auto table = ref.Finish();
        fbb.Finish(brisel::CreateAnnotationArgs(fbb, table));
        return pmifixture::Finished(fbb);
    };
    // In order: no tag and no member, the datum-target tag with a member, the note's tag 5 without
    // a member, and the tags 9 and 255, which the plug-in does not know, with a member. The id
    // inside is a real one, so an answer about the note would show that the tag was ignored.
    const Bytes requests[] = {build(0, false), build(2, true), build(5, false), build(9, true), build(255, true)};
    for (const Bytes& request : requests) {
        Reply reply;
        const auto* name = Answer<brisel::NameResult>("GetAnnotationName", request, reply);
        // Name, plane, related elements and graphic succeed with empty content, and the location
        // query alone reports an error, as there is no neutral point it could return.
        ASSERT_NE(nullptr, name);
        EXPECT_EQ("", name->name()->str());
        EXPECT_EQ("failed to get location of input annotation", ErrorOf("GetAnnotationLocation", request));
        const auto* plane = Answer<brisel::ReferencePlaneResult>("GetAnnotationReferencePlane", request, reply);
        ASSERT_NE(nullptr, plane);
        EXPECT_EQ(nullptr, plane->origin());
        const auto* related = Answer<brisel::RelatedElementsResult>("GetAnnotationRelatedElements", request, reply);
        ASSERT_NE(nullptr, related);
        EXPECT_EQ(0u, related->faces()->size());
        const auto* graphic = Answer<brisel::AnnotationGraphicResult>("GetAnnotationGraphic", request, reply);
        ASSERT_NE(nullptr, graphic);
        EXPECT_EQ(0u, graphic->graphic()->polylines()->size());
    }
    // The note's id under its own tag does name it.
    Reply reply;
    const auto* graphic = Answer<brisel::AnnotationGraphicResult>("GetAnnotationGraphic", build(5, true), reply);
    ASSERT_NE(nullptr, graphic);
    // The counterpart to the loop above: the same builder with the right tag and its member finds
    // the note's two polylines, so the empty answers come from the references and not from the way
    // the request is built.
    EXPECT_EQ(2u, graphic->graphic()->polylines()->size());
}

// A lookup that finds nothing answers neutrally without handing the null
// handle to the kernel, whose getters would record a failed check.
TEST_F(BriselPmi, UnknownIdsReachNoKernelGetter)
{
    struct Case {
        const char* method;
        Bytes request;
    };
    // The ids all have the valid length, so no request is turned away as malformed and each one
    // gets to the lookup. The methods cover all three kinds of request: element, annotation and
    // tolerance.
    const Case cases[] = {
        {"GetDimensionType", ElementRequest(kUnknownId)},
        {"GetDimensionValue", ElementRequest(kUnknownId)},
        {"GetDimensionTolerance", ElementRequest(kUnknownId)},
        {"IsDimensionBasicOrTed", ElementRequest(kUnknownId)},
        {"GetDimensionAppendedText", ElementRequest(kUnknownId)},
        {"GetDatumLabel", ElementRequest(kUnknownId)},
        {"GetNoteText", ElementRequest(kUnknownId)},
        {"GetRoughnessProcess", ElementRequest(kUnknownId)},
        {"GetAnnotationName", AnnotationRequest(brisel::Annotation_Note, kUnknownId)},
        {"GetAnnotationLocation", AnnotationRequest(brisel::Annotation_Dimension, kUnknownId)},
        {"GetAnnotationReferencePlane", AnnotationRequest(brisel::Annotation_Datum, kUnknownId)},
        {"GetAnnotationRelatedElements", AnnotationRequest(brisel::Annotation_Datum, kUnknownId)},
        {"GetAnnotationGraphic", AnnotationRequest(brisel::Annotation_Roughness, kUnknownId)},
        {"GetGeometricToleranceType", ToleranceRequest(kUnknownId, 0)},
        {"GetGeometricTolerancePrefix", ToleranceRequest(kUnknownId, 0)},
        {"GetGeometricToleranceAppendedText", ToleranceRequest(kUnknownId, 0)},
        {"GetGeometricToleranceDatumReferenceFrame", ToleranceRequest(kUnknownId, 0)},
        {"GetGeometricToleranceCompositeFrames", ToleranceRequest(kUnknownId, 0)},
    };
    for (const Case& c : cases) {
        // A new scope for each case, opened before the call, so that the count belongs to this
        // method alone. The reply is ignored, since what these queries answer for unknown ids is
        // checked in other tests.
        QrvErrorLogScope log;
        (void)Call(c.method, c.request);
        // The top entry is read only if the log has one. Its name goes into the failure message,
        // so the message says which kernel function recorded the error.
        EXPECT_EQ(0, log.Count()) << c.method << ": " << (log.Count() > 0 ? log.Top().acName : "");
    }
}

}  // namespace
