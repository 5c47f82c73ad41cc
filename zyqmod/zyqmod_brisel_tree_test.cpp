// The component tree, element list, feature group, element, component
// property, coordinate system and datum plane queries of the loaded query
// plug-in, asked about an assembly the kernel built in the current model
// and checked against the kernel's own accessors.
#include "zyqmod/BriselTreeFixtureTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetAllIsoElm.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUserAttributeData.h"
#include "vuq_element/heal_helper/q3_IsComponentSplitFromAssembly.h"
#include "vuq_element/qox3_interface/ax_CollectAllFaceInVolume.h"
#include "vuq_element/qox3_interface/q3_CastElement.h"
#include "vuq_element/qox3_interface/q3_CreateAndDelete.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <utility>

namespace briseltest {
namespace {

// The vector is taken by value, so the caller's list keeps its order and only the copy is sorted.
// Tests wrap both sides in this when the order of a reply is not part of the check. Duplicates
// survive the sort, so an id reported twice still makes the comparison fail.
template <class T>
std::vector<T> Sorted(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

// An absent vector becomes empty bytes, so a missing field shows up as a plain mismatch against an
// expected id instead of a null dereference. The bytes are copied and stay usable after the reply
// they came from is overwritten.
Bytes VecBytes(const flatbuffers::Vector<uint8_t>* v)
{
    return v == nullptr ? Bytes() : Bytes(v->begin(), v->end());
}

// The ids keep the order of the reply. A null result, a result without the vector and an empty
// vector all give an empty list, so a caller that needs to tell them apart has to test the pointer
// itself.
std::vector<Bytes> IdsOf(const brisel::IdListResult* result)
{
    std::vector<Bytes> ids;
    if (result != nullptr && result->ids() != nullptr)
        for (const brisel::VuqId* id : *result->ids())
            ids.push_back(VecBytes(id->bytes()));
    return ids;
}

// A component without a name is kept as an empty string rather than skipped, so the list has one
// entry per component and its size can be compared as well as its text.
std::vector<std::string> NamesOf(const brisel::ComponentListResult* result)
{
    std::vector<std::string> names;
    if (result != nullptr && result->components() != nullptr)
        for (const brisel::Component* c : *result->components())
            names.push_back(c->name() ? c->name()->str() : "");
    return names;
}

// The kernel's own list of one kind in the body, as ids.
template <class IdOf>
std::vector<Bytes> KernelIds(int (*list)(AX_ELEMENT*, int*, AX_ELEMENT***), AX_ELEMENT* owner, IdOf id)
{
    // Both out-parameters start empty, so the loop does not run when the call leaves them alone.
    // The return code is checked with EXPECT because the ASSERT macros return without a value and
    // cannot be used in a function that returns one.
    int count = 0;
    AX_ELEMENT** items = nullptr;
    EXPECT_EQ(0, list(owner, &count, &items));
    std::vector<Bytes> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(id(items[i]));
    // The list call hands over an array that has to be released here, after the loop has turned
    // its elements into ids. ax_free takes the address of the pointer, hence the cast.
    ax_free(reinterpret_cast<void**>(&items));
    return ids;
}

using BriselTree = BriselTreeFixture;

// Guards the hard-coded expectations of the other tests: if the fixture's model changes, this
// fails first and says where. For the cube, Euler's formula gives 8 - 12 + 6 = 2, and twelve edges
// bordering two faces each give 24 edge uses. The vertex minus edge step wraps in unsigned
// arithmetic, but adding the faces wraps it back before the cast.
TEST_F(BriselTree, FixtureIsTheAssemblyItClaims)
{
    // A closed cube: Euler's formula and two uses per edge.
    EXPECT_EQ(2, static_cast<int>(m_zCube.vVertex.size() - m_zCube.vEdge.size() + m_zCube.vFace.size()));
    EXPECT_EQ(2 * m_zCube.vEdge.size(), m_zCube.vUvc.size());
    int type = 0;
    // The kernel's type number is 2 for the assembly and 3 for the part.
    // GeneralComponentsAreLeftOut relies on this starting point when it changes the part's type to
    // 1.
    ASSERT_EQ(0, q3_GetComponentType(assembly_, &type));
    EXPECT_EQ(2, type);
    ASSERT_EQ(0, q3_GetComponentType(part_, &type));
    EXPECT_EQ(3, type);
    mox::KxmOccInst* parent = nullptr;
    mox::KxmOccurrence* up = nullptr;
    // Going up one level takes two calls, because an instance sits between two occurrences: from
    // the part's occurrence to its parent instance, and from that instance to the occurrence that
    // holds it, which must be the assembly's root.
    ASSERT_EQ(0, q3_GetOccurrenceParentOccInst(partUse_, &parent));
    ASSERT_EQ(0, q3_GetOccInstParentOccurrence(parent, &up));
    EXPECT_EQ(assemblyRoot_, up);
    // The datum plane is isolated, the cube's own surfaces are not.
    const AX_ELEMENT* body = static_cast<AX_RECORD_HEAD*>(m_pzBody);
    // Comparing with a one-entry list checks both directions: the plane has to be reported, and a
    // surface belonging to the cube would make the list longer. The const_cast is needed because
    // the list function takes a pointer to a non-const element.
    EXPECT_EQ(std::vector<Bytes>{Uuid(plane_)},
              KernelIds(ax_GetAllIsoTSur, const_cast<AX_ELEMENT*>(body), Uuid));
}

// The root query returns the assembly alone, while the component query also returns the part used
// beneath it. A FlatBuffers table is a view into its reply's bytes, so the root's fields are
// checked before the same Reply is handed to the second query.
TEST_F(BriselTree, TopComponentsAndEveryUse)
{
    Reply reply;
    const auto* top = Answer<brisel::ComponentListResult>("GetTopComponents", {}, reply);
    ASSERT_NE(nullptr, top);
    ASSERT_EQ(1u, top->components()->size());
    const brisel::Component* rig = top->components()->Get(0);
    EXPECT_EQ(AssemblyRef(), VecBytes(rig->id()));
    EXPECT_EQ("Rig", rig->name()->str());
    EXPECT_EQ(brisel::ComponentKind_Assembly, rig->kind());

    // A null filter means no filtering. The entries are checked by index, so the order counts too:
    // the assembly comes before the part it contains.
    const auto* all = Answer<brisel::ComponentListResult>("GetComponents", NameFilterRequest(nullptr), reply);
    ASSERT_NE(nullptr, all);
    ASSERT_EQ(2u, all->components()->size());
    EXPECT_EQ(AssemblyRef(), VecBytes(all->components()->Get(0)->id()));
    EXPECT_EQ(PartRef(), VecBytes(all->components()->Get(1)->id()));
    // A part omits its kind.
    EXPECT_FALSE(reinterpret_cast<const flatbuffers::Table*>(all->components()->Get(1))
                     ->CheckField(brisel::Component::VT_KIND));
}

// The filter has to cover the name from end to end and respects case. "Bolt" leaves "_1" over and
// fails, "Bolt.*" takes the rest and matches, and "bolt.*" fails on its first letter. An empty
// filter matches only an empty name, so it lists nothing here, unlike a null one.
TEST_F(BriselTree, NameFilterMatchesWholeNames)
{
    struct Case {
        const char* filter;
        std::vector<std::string> names;
    } const cases[] = {
        {nullptr, {"Rig", "Bolt_1"}},
        {"Bolt", {}},
        {"Bolt.*", {"Bolt_1"}},
        {"bolt.*", {}},
        {"Ri", {}},
        {"R.g|Bolt_1", {"Rig", "Bolt_1"}},
        {"", {}},
        // A back-reference: "Rig" would need its first letter again.
        {"(.)i\\1|Bolt_1", {"Bolt_1"}},
        {"(R)i\\1?g", {"Rig"}},
    };
    // In the last case the back-reference is optional: "(R)i\1?g" captures R, matches i, skips the
    // repeat and ends on g, so "Rig" passes. Together with the case before it, this shows that
    // back-references are really evaluated and not merely accepted by the parser.
    for (const Case& c : cases) {
        Reply reply;
        const auto* result = Answer<brisel::ComponentListResult>("GetComponents", NameFilterRequest(c.filter), reply);
        // A null filter is printed as "(none)", which keeps it apart from the empty filter in a
        // failure message.
        EXPECT_EQ(c.names, NamesOf(result)) << (c.filter ? c.filter : "(none)");
    }
}

// The matcher's stack does not grow with the name: a long name is matched
// (or, for a back-reference, refused), never a crash.
TEST_F(BriselTree, LongNamesAreMatchedSafely)
{
    // With 200000 letters, a matcher that recursed once per character would need 200000 nested
    // frames. The part is renamed in the model itself, so the name reaches the matcher by the same
    // route as any other component name.
    const std::string longName(200000, 'a');
    ASSERT_EQ(0, q3_SetComponentName(part_, longName.c_str()));
    struct Case {
        const char* filter;
        std::vector<std::string> names;
    } const cases[] = {
        {nullptr, {"Rig", longName}},
        {".*", {"Rig", longName}},
        {"a+|R.*", {"Rig", longName}},
        {"a*b", {}},
    };
    for (const Case& c : cases) {
        Reply reply;
        const auto* result = Answer<brisel::ComponentListResult>("GetComponents", NameFilterRequest(c.filter), reply);
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing the 200000-letter names,
        // which EXPECT_EQ would do.
        EXPECT_TRUE(c.names == NamesOf(result)) << (c.filter ? c.filter : "(none)");
    }
    // The pattern is well formed, and the next test shows it matching a name of 200 letters. Here
    // the length of the name alone gets it refused, and the refusal is reported with the same text
    // as a syntax error, the filter included.
    EXPECT_EQ("invalid regex: (a)\\1*", Call("GetComponents", NameFilterRequest("(a)\\1*")).error);
}

// A back-reference needs the recursive matcher, whose stack grows with the
// states the pattern walks per character as well as with the name: a short
// filter whose loop walks thousands of states must be refused, not crash,
// while an ordinary back-reference still matches the same name.
TEST_F(BriselTree, BackReferenceFiltersNeverOverflowTheStack)
{
    // Two hundred letters are few enough for an ordinary back-reference: in "(a)\1*" the group
    // takes the first letter and the repeats take the other 199.
    const std::string name(200, 'a');
    ASSERT_EQ(0, q3_SetComponentName(part_, name.c_str()));
    // Two hundred nested groups, each walked for every letter of the name.
    const std::string nested = std::string(200, '(') + "a" + std::string(200, ')') + "*\\1";
    // The refused filters are short, so it is the work per letter that counts. "((){2000}a)*\2"
    // has 14 characters but walks 2000 empty groups for each of 200 letters, about 400000 steps.
    // The nested filter has 404 characters and passes 200 groups per letter, about 40000. In the
    // second case (a) is group 2, because groups are numbered across the alternatives. For refused
    // filters the names are not compared.
    struct Case {
        std::string filter;
        std::vector<std::string> names;
        bool refused;
    } const cases[] = {
        {"(a)\\1*", {name}, false},
        {"(R)i\\1?g|(a)\\2*", {"Rig", name}, false},
        // Two thousand empty groups walked for every letter.
        {"((){2000}a)*\\2", {}, true},
        {nested, {}, true},
    };
    for (const Case& c : cases) {
        // Call is used instead of Answer because a refusal is an expected outcome here, and the
        // error text has to be compared along with the data.
        const Reply reply = Call("GetComponents", NameFilterRequest(c.filter.c_str()));
        EXPECT_EQ(c.refused ? "invalid regex: " + c.filter : "", reply.error) << c.filter.substr(0, 20);
        // The reply is decoded only when no error came back, since a refused filter leaves no list
        // to read.
        if (reply.error.empty()) {
            EXPECT_TRUE(c.names == NamesOf(flatbuffers::GetRoot<brisel::ComponentListResult>(reply.data.data())))
                << c.filter;
        }
    }
}

// Several requests pair the bad filter with an argument that would otherwise give a plain empty
// answer, such as a group id of sixteen 0x42 bytes or a part asked for children. Getting the
// filter's error back shows that it is examined before the id is looked up. "a{2,1}" is bad
// because its minimum exceeds its maximum.
TEST_F(BriselTree, BadFiltersFailBeforeTheModelIsRead)
{
    // Five thousand plain letters are a valid pattern, so the refusal comes from the filter's
    // length and not from its syntax.
    const std::string tooLong(5000, 'a');
    struct Case {
        const char* method;
        Bytes request;
        std::string error;
    } const cases[] = {
        {"GetComponents", NameFilterRequest("("), "invalid regex: ("},
        {"GetComponents", NameFilterRequest(tooLong.c_str()), "invalid regex: " + tooLong},
        {"GetComponentChildComponents", FilterRequest(PartRef(), "(", brisel::ComponentKind_Part), "invalid regex: ("},
        {"GetComponentFaces", FilterRequest(Bytes(16, 0x42), "[", brisel::ComponentKind_Part), "invalid regex: ["},
        {"GetComponentBodies", FilterRequest(PartRef(), "a{2,1}"), "invalid regex: a{2,1}"},
        {"GetFeatureGroupFaces", GroupFilterRequest(Bytes(16, 0x42), {}, "["), "invalid regex: ["},
        {"GetFeatureGroupChildGroups", GroupFilterRequest(Bytes(16, 0x42), {}, "(?"), "invalid regex: (?"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.error, Call(c.method, c.request).error) << c.method << " " << c.error.substr(0, 20);
}

// Goes down from the assembly to the part and back up again, comparing both steps with the same
// two references. The assembly's kind is checked on the way up, because the child query depends on
// the kind its caller passes.
TEST_F(BriselTree, ChildrenAndParentWalkTheTree)
{
    Reply reply;
    const auto* children = Answer<brisel::ComponentListResult>(
        "GetComponentChildComponents", FilterRequest(AssemblyRef(), nullptr, brisel::ComponentKind_Assembly), reply);
    ASSERT_NE(nullptr, children);
    ASSERT_EQ(1u, children->components()->size());
    EXPECT_EQ(PartRef(), VecBytes(children->components()->Get(0)->id()));
    EXPECT_EQ("Bolt_1", children->components()->Get(0)->name()->str());

    // The argument's kind alone decides whether children are looked for.
    Reply other;
    const auto* none = Answer<brisel::ComponentListResult>(
        "GetComponentChildComponents", FilterRequest(AssemblyRef(), nullptr, brisel::ComponentKind_Part), other);
    ASSERT_NE(nullptr, none);
    EXPECT_EQ(0u, none->components()->size());

    // The first Reply is reused here because the children read from it are no longer needed; the
    // query before it had its own.
    const auto* parent = Answer<brisel::ComponentResult>("GetComponentParentComponent", ComponentRequest(PartRef()), reply);
    ASSERT_NE(nullptr, parent);
    ASSERT_NE(nullptr, parent->component());
    EXPECT_EQ(AssemblyRef(), VecBytes(parent->component()->id()));
    EXPECT_EQ(brisel::ComponentKind_Assembly, parent->component()->kind());

    // A root occurrence, a 16-byte id and an unknown occurrence have no parent.
    for (const Bytes& id : {AssemblyRef(), Id(q3_GetComponentPersistId(part_)), Join(Bytes(16, 1), Bytes(16, 2))}) {
        // No parent is an ordinary answer: the result table is present and its component is
        // absent. The ids in the loop have accepted lengths, 16 bytes or two 16-byte halves
        // joined; MalformedIdsAreInvalidArguments covers lengths that give an error instead.
        const auto* top = Answer<brisel::ComponentResult>("GetComponentParentComponent", ComponentRequest(id), other);
        ASSERT_NE(nullptr, top);
        EXPECT_EQ(nullptr, top->component());
    }
}

TEST_F(BriselTree, ComponentElementListsAreTheKernels)
{
    AX_ELEMENT* body = static_cast<AX_RECORD_HEAD*>(m_pzBody);
    // Edges and faces are identified by their persistent ids, whereas vertices use Uuid directly.
    // Expected ids have to be built the same way as the plug-in's, or equal elements would compare
    // as different.
    const auto edgeId = [](AX_ELEMENT* e) { return Id(ax_GetEdgePersistId(e)); };
    const auto faceId = [](AX_ELEMENT* f) { return Id(ax_GetFacePersistId(f)); };
    const std::vector<Bytes> edges = KernelIds(ax_GetAllEdgeInBody, body, edgeId);
    const std::vector<Bytes> faces = KernelIds(ax_CollectAllFaceInVolume, m_zCube.vVolume[0], faceId);
    const std::vector<Bytes> vertices = KernelIds(ax_GetAllVertexInBody, body, Uuid);
    // The counts are asserted before use: without them, an empty kernel list would agree with an
    // empty reply and the unfiltered cases would prove nothing.
    ASSERT_EQ(12u, edges.size());
    ASSERT_EQ(6u, faces.size());
    ASSERT_EQ(8u, vertices.size());

    // The six faces divide under the filters: 0, 1 and 3 match "Hole.*", 4 and 5 are unnamed and
    // match the empty filter, and 2 has a name that neither accepts. A face that moved between
    // these groups would fail at least one case.
    struct Case {
        const char* method;
        const char* filter;
        std::vector<Bytes> ids;
    } const cases[] = {
        {"GetComponentEdges", nullptr, edges},
        {"GetComponentEdges", "Rim", {edgeId(Edge(0))}},
        {"GetComponentFaces", nullptr, faces},
        {"GetComponentFaces", "Hole.*", {faceId(Face(0)), faceId(Face(1)), faceId(Face(3))}},
        // Unnamed faces match only a filter that accepts the empty name.
        {"GetComponentFaces", "", {faceId(Face(4)), faceId(Face(5))}},
        {"GetComponentVertices", nullptr, vertices},
        {"GetComponentVertices", "Corner", {Uuid(Vertex(0))}},
    };
    for (const Case& c : cases) {
        Reply reply;
        const auto* result = Answer<brisel::IdListResult>(c.method, FilterRequest(PartRef(), c.filter), reply);
        // Both sides are sorted, so the plug-in may list elements in another order than the
        // kernel, but may not drop, add or repeat one.
        EXPECT_EQ(Sorted(c.ids), Sorted(IdsOf(result))) << c.method << " " << (c.filter ? c.filter : "(none)");
        // An assembly without a split part has no geometry of its own.
        Reply empty;
        const auto* none = Answer<brisel::IdListResult>(
            c.method, FilterRequest(AssemblyRef(), c.filter, brisel::ComponentKind_Assembly), empty);
        EXPECT_EQ(0u, IdsOf(none).size()) << c.method;
    }
    // The ids answer the element queries with the kernel's names.
    Reply reply;
    // Closes the loop between two kinds of query: an id of the form the component lists return is
    // passed to an element query and has to lead to the same face.
    const auto* name = Answer<brisel::NameResult>("GetFaceName", ElementRequest(faceId(Face(1))), reply);
    ASSERT_NE(nullptr, name);
    ASSERT_NE(nullptr, name->name());
    EXPECT_EQ("Hole_2", name->name()->str());
}

// A coordinate system is read from a list, written into a new request and used as the argument of
// two further queries. This checks that the table a caller receives is enough to ask about the
// axis again, with nothing else remembered.
TEST_F(BriselTree, CoordinateSystemsGoOutAndComeBack)
{
    Reply reply;
    const auto* list = Answer<brisel::CoordinateSystemListResult>("GetComponentCoordinateSystems",
                                                                   FilterRequest(PartRef(), nullptr), reply);
    ASSERT_NE(nullptr, list);
    ASSERT_EQ(1u, list->coordinate_systems()->size());
    const brisel::CoordinateSystem* system = list->coordinate_systems()->Get(0);
    EXPECT_EQ(Id(ax_GetAttributePersistId(axis_)), VecBytes(system->id()));
    EXPECT_EQ(PartRef(), VecBytes(system->component()));
    // Structs in a table are optional and come back as null when absent, so the pointer is
    // asserted before the coordinates are read.
    ASSERT_NE(nullptr, system->origin());
    EXPECT_DOUBLE_EQ(kAxisOrigin[0], system->origin()->x());
    EXPECT_DOUBLE_EQ(kAxisOrigin[1], system->origin()->y());
    EXPECT_DOUBLE_EQ(kAxisOrigin[2], system->origin()->z());
    EXPECT_DOUBLE_EQ(1.0, system->x_axis()->x());
    EXPECT_DOUBLE_EQ(1.0, system->y_axis()->y());
    EXPECT_DOUBLE_EQ(1.0, system->z_axis()->z());

    // The table as written, passed back whole.
    flatbuffers::FlatBufferBuilder fbb;
    // FlatBuffers does not allow a vector to be created while a table is being built, so both byte
    // vectors are written first and the tables that refer to them afterwards.
    const auto id = fbb.CreateVector(VecBytes(system->id()));
    const auto component = fbb.CreateVector(VecBytes(system->component()));
    fbb.Finish(brisel::CreateCoordinateSystemArgs(
        fbb, brisel::CreateCoordinateSystem(fbb, id, system->origin(), system->x_axis(), system->y_axis(),
                                            system->z_axis(), component)));
    const Bytes back = Finished(fbb);
    // The queries that follow get Replies of their own, because the system pointer still looks
    // into the first one.
    Reply named;
    const auto* name = Answer<brisel::NameResult>("GetCoordinateSystemName", back, named);
    ASSERT_NE(nullptr, name);
    ASSERT_NE(nullptr, name->name());
    EXPECT_EQ("Axis1", name->name()->str());
    Reply owner;
    const auto* found = Answer<brisel::ComponentResult>("GetCoordinateSystemComponent", back, owner);
    ASSERT_NE(nullptr, found);
    ASSERT_NE(nullptr, found->component());
    EXPECT_EQ(PartRef(), VecBytes(found->component()->id()));
    EXPECT_EQ("Bolt_1", found->component()->name()->str());

    // A feature group's id names no axis; a filter that excludes the name lists nothing.
    const auto* notAxis = Answer<brisel::NameResult>(
        "GetCoordinateSystemName", SystemRequest(Id(ax_GetAttributePersistId(group_)), PartRef()), named);
    // The group's id is an attribute id just like the axis's, so the lookup has to check what kind
    // of attribute it found. A mismatch gives a result without a name, not an error.
    ASSERT_NE(nullptr, notAxis);
    EXPECT_EQ(nullptr, notAxis->name());
    const auto* filtered = Answer<brisel::CoordinateSystemListResult>("GetComponentCoordinateSystems",
                                                                       FilterRequest(PartRef(), "Other"), reply);
    ASSERT_NE(nullptr, filtered);
    EXPECT_EQ(0u, filtered->coordinate_systems()->size());
}

// The plane is identified by its UUID, unlike the coordinate system, which uses an attribute's
// persistent id. As a request needs nothing but that id, the attribute and name queries are asked
// with the UUID taken straight from the kernel object.
TEST_F(BriselTree, DatumPlanesGoOutAndComeBack)
{
    Reply reply;
    const auto* list =
        Answer<brisel::DatumPlaneListResult>("GetComponentDatumPlanes", FilterRequest(PartRef(), nullptr), reply);
    ASSERT_NE(nullptr, list);
    ASSERT_EQ(1u, list->datum_planes()->size());
    const brisel::DatumPlane* plane = list->datum_planes()->Get(0);
    EXPECT_EQ(Uuid(plane_), VecBytes(plane->id()));
    EXPECT_EQ(PartRef(), VecBytes(plane->component()));
    ASSERT_NE(nullptr, plane->origin());
    ASSERT_NE(nullptr, plane->normal());
    // Origin and normal are compared with a small tolerance rather than exactly. The absolute
    // value on the normal accepts either side of the plane, since its direction along z is not
    // part of the check.
    EXPECT_NEAR(kPlaneOrigin[2], plane->origin()->z(), 1e-12);
    EXPECT_NEAR(1.0, std::abs(plane->normal()->z()), 1e-12);
    EXPECT_NEAR(0.0, plane->normal()->x(), 1e-12);

    Reply attributes;
    const auto* found =
        Answer<brisel::AttributeListResult>("GetDatumPlaneAttribute", PlaneRequest(Uuid(plane_)), attributes);
    ASSERT_NE(nullptr, found);
    ASSERT_EQ(1u, found->attributes()->size());
    EXPECT_EQ("Role", found->attributes()->Get(0)->key()->str());
    EXPECT_EQ("Datum", found->attributes()->Get(0)->value()->str());
    Reply named;
    // Only the presence of an answer is checked, not a name, so this holds for an unnamed plane as
    // well.
    EXPECT_NE(nullptr, Answer<brisel::NameResult>("GetDatumPlaneName", PlaneRequest(Uuid(plane_)), named));
    // A vertex's UUID is no datum plane.
    EXPECT_EQ("unexpected error: invalid vuqid", Call("GetDatumPlaneName", PlaneRequest(Uuid(Vertex(0)))).error);
}

TEST_F(BriselTree, FeatureGroupsAndTheirMembers)
{
    Reply reply;
    const auto* list =
        Answer<brisel::FeatureGroupListResult>("GetComponentFeatureGroups", FilterRequest(PartRef(), nullptr), reply);
    ASSERT_NE(nullptr, list);
    // The child group is a member of the top one and is not listed here.
    ASSERT_EQ(1u, list->feature_groups()->size());
    // The id is copied out because the same Reply is overwritten by the member queries below, and
    // the group's id is needed in nearly all of them.
    const Bytes groupId = VecBytes(list->feature_groups()->Get(0)->id());
    EXPECT_EQ(Id(ax_GetAttributePersistId(group_)), groupId);
    EXPECT_EQ(PartRef(), VecBytes(list->feature_groups()->Get(0)->component()));
    // Only a part passed as a part has feature groups.
    Reply other;
    const auto* asAssembly = Answer<brisel::FeatureGroupListResult>(
        "GetComponentFeatureGroups", FilterRequest(PartRef(), nullptr, brisel::ComponentKind_Assembly), other);
    ASSERT_NE(nullptr, asAssembly);
    EXPECT_EQ(0u, asAssembly->feature_groups()->size());

    const auto faceId = [](AX_ELEMENT* f) { return Id(ax_GetFacePersistId(f)); };
    const auto edgeId = [](AX_ELEMENT* e) { return Id(ax_GetEdgePersistId(e)); };
    // The expected ids are written in order and compared unsorted, so the order of the members is
    // part of the check here, unlike in the component lists. Face 5 is not a member, which shows
    // that the group's own members are returned and not the whole body. Face 4 is unnamed: it
    // appears without a filter and drops out under "Hole.*".
    struct Case {
        const char* method;
        const char* filter;
        std::vector<Bytes> ids;
    } const cases[] = {
        {"GetFeatureGroupFaces", nullptr, {faceId(Face(0)), faceId(Face(1)), faceId(Face(2)), faceId(Face(3)),
                                           faceId(Face(4))}},
        {"GetFeatureGroupFaces", "Hole.*", {faceId(Face(0)), faceId(Face(1)), faceId(Face(3))}},
        {"GetFeatureGroupEdges", nullptr, {edgeId(Edge(0)), edgeId(Edge(1))}},
        {"GetFeatureGroupEdges", "Rim", {edgeId(Edge(0))}},
        {"GetFeatureGroupVertices", nullptr, {Uuid(Vertex(0))}},
        {"GetFeatureGroupBodies", nullptr, {Id(ax_GetVolumePersistId(m_zCube.vVolume[0]))}},
    };
    for (const Case& c : cases) {
        const auto* result = Answer<brisel::IdListResult>(c.method, GroupFilterRequest(groupId, PartRef(), c.filter), reply);
        EXPECT_EQ(c.ids, IdsOf(result)) << c.method << " " << (c.filter ? c.filter : "(none)");
    }

    // The axis member is no child group; the child carries the argument's component bytes.
    const auto* children = Answer<brisel::FeatureGroupListResult>(
        "GetFeatureGroupChildGroups", GroupFilterRequest(groupId, PartRef(), nullptr), reply);
    ASSERT_NE(nullptr, children);
    ASSERT_EQ(1u, children->feature_groups()->size());
    EXPECT_EQ(Id(ax_GetAttributePersistId(child_)), VecBytes(children->feature_groups()->Get(0)->id()));
    EXPECT_EQ(PartRef(), VecBytes(children->feature_groups()->Get(0)->component()));

    // The component bytes are left empty on purpose: name and attributes are found from the
    // group's id alone.
    const auto* name = Answer<brisel::NameResult>("GetFeatureGroupName", GroupRequest(groupId, {}), reply);
    ASSERT_NE(nullptr, name);
    ASSERT_NE(nullptr, name->name());
    EXPECT_EQ("Pocket", name->name()->str());
    const auto* attributes = Answer<brisel::AttributeListResult>("GetFeatureGroupAttribute", GroupRequest(groupId, {}), reply);
    ASSERT_NE(nullptr, attributes);
    ASSERT_EQ(1u, attributes->attributes()->size());
    EXPECT_EQ("Depth", attributes->attributes()->Get(0)->key()->str());
    // The reverse of the name query: the group id is empty and the component bytes are filled, so
    // the owner is resolved from the reference in the request and not by looking up the group.
    const auto* owner = Answer<brisel::ComponentResult>("GetFeatureGroupComponent", GroupRequest({}, PartRef()), reply);
    ASSERT_NE(nullptr, owner);
    ASSERT_NE(nullptr, owner->component());
    EXPECT_EQ(PartRef(), VecBytes(owner->component()->id()));

    // An unknown group is empty, not an error.
    const auto* unknown =
        Answer<brisel::IdListResult>("GetFeatureGroupFaces", GroupFilterRequest(Bytes(16, 0x42), {}, nullptr), reply);
    // Compare BadFiltersFailBeforeTheModelIsRead, where the same unknown id gives an error because
    // its filter is bad. With no filter it reaches the lookup and simply finds no members.
    EXPECT_EQ(0u, IdsOf(unknown).size());
}

TEST_F(BriselTree, FaceEdgeAndVertexQueriesAnswerAsTheKernel)
{
    const Bytes face = Id(ax_GetFacePersistId(Face(0)));
    const Bytes black = Id(ax_GetFacePersistId(Face(1)));
    const Bytes plain = Id(ax_GetFacePersistId(Face(5)));
    const Bytes edge = Id(ax_GetEdgePersistId(Edge(0)));
    const Bytes vertex = Uuid(Vertex(0));
    // Channels run from 0 to 255, and -1 in all three means no colour. This is why a black face is
    // in the table: 0, 0, 0 is a real colour and must not be confused with an uncoloured face. The
    // values are exact in a float, so they can be compared with plain equality.
    struct ColourCase {
        const char* method;
        Bytes id;
        float r, g, b;
    } const colours[] = {
        {"GetFaceColor", face, 255, 0, 0},
        {"GetFaceColor", black, 0, 0, 0},
        {"GetFaceColor", plain, -1, -1, -1},
        {"GetEdgeColor", edge, 0, 0, 255},
        {"GetEdgeColor", Id(ax_GetEdgePersistId(Edge(1))), -1, -1, -1},
        {"GetVertexColor", vertex, 0, 255, 0},
        {"GetVertexColor", Uuid(Vertex(2)), -1, -1, -1},
        // An id that names no face or edge answers without colour.
        {"GetFaceColor", Bytes(16, 0x42), -1, -1, -1},
        {"GetEdgeColor", Bytes(16, 0x42), -1, -1, -1},
    };
    for (const ColourCase& c : colours) {
        Reply reply;
        const auto* result = Answer<brisel::ColorResult>(c.method, ElementRequest(c.id), reply);
        ASSERT_NE(nullptr, result);
        ASSERT_NE(nullptr, result->color());
        EXPECT_EQ(c.r, result->color()->r()) << c.method;
        EXPECT_EQ(c.g, result->color()->g()) << c.method;
        EXPECT_EQ(c.b, result->color()->b()) << c.method;
    }

    // An unnamed element and an unknown id give the same answer, a result whose name is absent. An
    // empty string would be a different answer; the component text properties use that one
    // instead.
    struct NameCase {
        const char* method;
        Bytes id;
        const char* name;  // null: no name
    } const names[] = {
        {"GetFaceName", face, "Hole"},
        {"GetFaceName", plain, nullptr},
        {"GetFaceName", Bytes(16, 0x42), nullptr},
        {"GetEdgeName", edge, "Rim"},
        {"GetEdgeName", Bytes(16, 0x42), nullptr},
        {"GetVertexName", vertex, "Corner"},
    };
    for (const NameCase& c : names) {
        Reply reply;
        const auto* result = Answer<brisel::NameResult>(c.method, ElementRequest(c.id), reply);
        ASSERT_NE(nullptr, result);
        if (c.name == nullptr) {
            EXPECT_EQ(nullptr, result->name()) << c.method;
        } else {
            ASSERT_NE(nullptr, result->name()) << c.method;
            EXPECT_EQ(c.name, result->name()->str());
        }
    }

    // The first pair is spelled out so that the element type of the braced list can be deduced;
    // the remaining entries are converted to it.
    for (const auto& [method, id] : {std::pair<const char*, Bytes>{"GetFaceAttribute", face},
                                     {"GetEdgeAttribute", edge}, {"GetVertexAttribute", vertex}}) {
        Reply reply;
        const auto* result = Answer<brisel::AttributeListResult>(method, ElementRequest(id), reply);
        ASSERT_NE(nullptr, result);
        ASSERT_EQ(1u, result->attributes()->size()) << method;
        EXPECT_EQ("Finish", result->attributes()->Get(0)->key()->str());
        EXPECT_EQ("Anodised", result->attributes()->Get(0)->value()->str());
    }

    // Each element is seen through the part's use under the assembly.
    for (const auto& [method, id] : {std::pair<const char*, Bytes>{"GetFaceComponent", face},
                                     {"GetEdgeComponent", edge}, {"GetVertexComponent", vertex}}) {
        Reply reply;
        const auto* result = Answer<brisel::ComponentResult>(method, ElementRequest(id), reply);
        ASSERT_NE(nullptr, result);
        ASSERT_NE(nullptr, result->component()) << method;
        EXPECT_EQ(PartRef(), VecBytes(result->component()->id())) << method;
    }

    Reply reply;
    // One visible and one hidden vertex are asked about, so an answer that was constant either way
    // would fail one of the two checks.
    const auto* shown = Answer<brisel::BoolResult>("GetVertexVisibility", ElementRequest(vertex), reply);
    ASSERT_NE(nullptr, shown);
    EXPECT_TRUE(shown->value());
    const auto* hidden = Answer<brisel::BoolResult>("GetVertexVisibility", ElementRequest(Uuid(Vertex(1))), reply);
    ASSERT_NE(nullptr, hidden);
    EXPECT_FALSE(hidden->value());
    // A face's id is no vertex UUID.
    EXPECT_EQ("unexpected error: invalid vuqid", Call("GetVertexName", ElementRequest(face)).error);
}

// Colour and visibility belong to an instance, that is, to the use of a component at one place. An
// id that does not lead to an instance therefore falls back to defaults: no colour, written as -1,
// and visible.
TEST_F(BriselTree, ComponentPropertiesComeFromTheUse)
{
    // The middle channel of 127.5 shows that channels are not rounded to whole numbers. It is
    // exactly representable as a float, so equality holds.
    struct Case {
        Bytes id;
        float r, g, b;
        bool visible;
    } const cases[] = {
        // The part's instance under the assembly is orange and hidden.
        {PartRef(), 255, 127.5f, 0, false},
        // A root occurrence and a 16-byte id have no instance.
        {AssemblyRef(), -1, -1, -1, true},
        {Id(q3_GetComponentPersistId(part_)), -1, -1, -1, true},
    };
    for (const Case& c : cases) {
        Reply reply;
        const auto* colour = Answer<brisel::ColorResult>("GetComponentColor", ComponentRequest(c.id), reply);
        ASSERT_NE(nullptr, colour);
        EXPECT_EQ(c.r, colour->color()->r());
        EXPECT_EQ(c.g, colour->color()->g());
        EXPECT_EQ(c.b, colour->color()->b());
        Reply shown;
        const auto* visible = Answer<brisel::BoolResult>("GetComponentVisibility", ComponentRequest(c.id), shown);
        ASSERT_NE(nullptr, visible);
        EXPECT_EQ(c.visible, visible->value());
    }
    // Material and file name belong to the component and not to its use, so the part's own 16-byte
    // id finds the same material as its 32-byte reference, although it has neither colour nor
    // visibility of its own.
    struct TextCase {
        const char* method;
        Bytes id;
        std::string text;
    } const texts[] = {
        {"GetComponentMaterialName", PartRef(), "Steel"},
        {"GetComponentMaterialName", Id(q3_GetComponentPersistId(part_)), "Steel"},
        {"GetComponentNativeFileName", PartRef(), "bolt.prt"},
        // Absent properties and unknown components answer an empty name.
        {"GetComponentMaterialName", AssemblyRef(), ""},
        {"GetComponentNativeFileName", Bytes(16, 0x42), ""},
    };
    for (const TextCase& c : texts) {
        Reply reply;
        const auto* result = Answer<brisel::NameResult>(c.method, ComponentRequest(c.id), reply);
        ASSERT_NE(nullptr, result);
        // The name has to be present even when it is empty. Face and edge queries leave it absent
        // in the same situation, so a caller cannot treat the two families alike.
        ASSERT_NE(nullptr, result->name()) << c.method;
        EXPECT_EQ(c.text, result->name()->str()) << c.method;
    }
}

// A component of kernel type general is no part or assembly: lists leave it
// out, references to it answer no component.
TEST_F(BriselTree, GeneralComponentsAreLeftOut)
{
    // Changing the type in the kernel leaves the tree as it was: the part still has its instance
    // and its occurrence under the assembly. What changes below is therefore due to the type
    // alone.
    ASSERT_EQ(0, q3_SetComponentType(part_, 1));
    Reply reply;
    EXPECT_EQ(std::vector<std::string>{"Rig"},
              NamesOf(Answer<brisel::ComponentListResult>("GetComponents", NameFilterRequest(nullptr), reply)));
    EXPECT_EQ(std::vector<std::string>{},
              NamesOf(Answer<brisel::ComponentListResult>(
                  "GetComponentChildComponents", FilterRequest(AssemblyRef(), nullptr, brisel::ComponentKind_Assembly),
                  reply)));
    // The three requests reach the part by different routes: through one of its faces, through the
    // component bytes of a coordinate system and through those of a feature group. Each has to
    // give a result with no component and not an error.
    const struct {
        const char* method;
        Bytes request;
    } cases[] = {
        {"GetFaceComponent", ElementRequest(Id(ax_GetFacePersistId(Face(0))))},
        {"GetCoordinateSystemComponent", SystemRequest({}, PartRef())},
        {"GetFeatureGroupComponent", GroupRequest({}, PartRef())},
    };
    for (const auto& c : cases) {
        const auto* result = Answer<brisel::ComponentResult>(c.method, c.request, reply);
        ASSERT_NE(nullptr, result) << c.method;
        EXPECT_EQ(nullptr, result->component()) << c.method;
    }
    // The parent of the general part is still the assembly.
    const auto* parent = Answer<brisel::ComponentResult>("GetComponentParentComponent", ComponentRequest(PartRef()), reply);
    // The type of the child does not matter when going up, because the component being reported is
    // the assembly, which still has a type that can be expressed.
    ASSERT_NE(nullptr, parent);
    ASSERT_NE(nullptr, parent->component());
    EXPECT_EQ(AssemblyRef(), VecBytes(parent->component()->id()));
}

// Component ids of another length and element ids not 16 long are refused
// before any lookup.
TEST_F(BriselTree, MalformedIdsAreInvalidArguments)
{
    // Component arguments are accepted with 16 or 32 bytes and element ids with 16, so 20 and 8
    // fit neither. The well-formed but unknown ids used elsewhere in this file get an ordinary
    // empty answer, which is what separates a malformed id from one that matches nothing.
    const Bytes twenty(20, 0x42);
    const Bytes eight(8, 0x42);
    // The child query appears with two requests that differ in whether the assembly kind is
    // passed. A part is never searched for children, so the second shows that the length is
    // checked even when no lookup would follow. Empty ids are refused too.
    struct Case {
        const char* method;
        Bytes request;
    } const cases[] = {
        {"GetComponentChildComponents", FilterRequest(twenty, nullptr, brisel::ComponentKind_Assembly)},
        {"GetComponentChildComponents", FilterRequest(twenty, nullptr)},
        {"GetComponentParentComponent", ComponentRequest(twenty)},
        {"GetComponentParentComponent", ComponentRequest({})},
        {"GetComponentEdges", FilterRequest(twenty, nullptr)},
        {"GetComponentFeatureGroups", FilterRequest(eight, nullptr)},
        {"GetComponentColor", ComponentRequest(twenty)},
        {"GetComponentVisibility", ComponentRequest(eight)},
        {"GetComponentMaterialName", ComponentRequest(twenty)},
        {"GetFaceName", ElementRequest(eight)},
        {"GetVertexColor", ElementRequest(twenty)},
        {"GetFeatureGroupName", GroupRequest(eight, {})},
        {"GetFeatureGroupFaces", GroupFilterRequest({}, {}, nullptr)},
        {"GetCoordinateSystemName", SystemRequest(twenty, {})},
        {"GetDatumPlaneName", PlaneRequest(eight)},
    };
    for (const Case& c : cases)
        EXPECT_EQ("invalid arguments", Call(c.method, c.request).error) << c.method;
    // Reference bytes that cannot be read answer without a component.
    for (const char* method : {"GetCoordinateSystemComponent", "GetFeatureGroupComponent"}) {
        // The method is a C string, so it is wrapped in std::string to compare text and not
        // pointers. The 20 bytes are put in the component field, the one these two queries
        // resolve.
        const Bytes request = std::string(method) == "GetFeatureGroupComponent" ? GroupRequest({}, twenty)
                                                                                : SystemRequest({}, twenty);
        Reply reply;
        const auto* result = Answer<brisel::ComponentResult>(method, request, reply);
        ASSERT_NE(nullptr, result);
        EXPECT_EQ(nullptr, result->component()) << method;
    }
}

// A table finished without its required field, as the generated builders
// would refuse to write it.
Bytes WithoutRequired()
{
    // Starting and ending the table by hand skips the generated code, which asserts that required
    // fields are set. The buffer is otherwise well formed, so a refusal can only come from the
    // check for the missing field.
    flatbuffers::FlatBufferBuilder fbb;
    const auto start = fbb.StartTable();
    fbb.Finish(flatbuffers::Offset<void>(fbb.EndTable(start)));
    return Finished(fbb);
}

// A FlatBuffers buffer begins with a 32-bit offset to its root table, and that is what gets
// replaced. The buffer is passed by value, so the valid request stays intact, and it must hold at
// least four bytes.
Bytes WithRoot(Bytes bytes, uint32_t root)
{
    std::memcpy(bytes.data(), &root, sizeof root);
    return bytes;
}

// A coordinate system whose origin struct is misaligned by 4 bytes.
Bytes MisalignedOrigin(const Bytes& valid)
{
    // The change is made in a copy and touches just one vtable entry; the data of the origin
    // itself stays where it is. All pointers below look into this copy, so it must not be resized
    // before it is returned.
    Bytes bytes = valid;
    const auto* args = flatbuffers::GetRoot<brisel::CoordinateSystemArgs>(bytes.data());
    const auto* origin = args->coordinate_system()->origin();
    const size_t at = static_cast<size_t>(reinterpret_cast<const uint8_t*>(origin) - bytes.data());
    // Move the field's offset in the table's vtable entry by 4.
    const uint8_t* tp = reinterpret_cast<const uint8_t*>(args->coordinate_system());
    // A table starts with a signed 32-bit offset that is subtracted from the table's own address
    // to reach its vtable. The address is rebuilt from bytes.data() to obtain a writable pointer.
    int32_t vtableOffset = 0;
    std::memcpy(&vtableOffset, tp, 4);
    uint8_t* vtable = bytes.data() + (tp - bytes.data()) - vtableOffset;
    // A vtable entry is a 16-bit distance from the start of the table to the field, and VT_ORIGIN
    // is the position of that entry within the vtable. The check that follows confirms this
    // reading by arriving at the position the accessor gave, before anything is altered.
    uint16_t field = 0;
    std::memcpy(&field, vtable + brisel::CoordinateSystem::VT_ORIGIN, 2);
    EXPECT_EQ(at, static_cast<size_t>(tp - bytes.data()) + field);
    // The coordinates are doubles and need 8-byte alignment. With a table at 40 and an entry of 8,
    // the origin lies at 48; with 12 it would lie at 52, which is not a multiple of 8.
    field = static_cast<uint16_t>(field + 4);
    std::memcpy(vtable + brisel::CoordinateSystem::VT_ORIGIN, &field, 2);
    return bytes;
}

// Bad buffers are sent to the listed methods through the raw host interface, and a good one
// follows on the same call object. A method passes only if it refuses every bad buffer and then
// still works, so a failed request must leave nothing behind in the call.
TEST_F(BriselTree, MalformedRequestsThenAValidOne)
{
    const Bytes part = FilterRequest(PartRef(), nullptr);
    const Bytes assembly = FilterRequest(AssemblyRef(), nullptr, brisel::ComponentKind_Assembly);
    const Bytes component = ComponentRequest(PartRef());
    const Bytes face = ElementRequest(Id(ax_GetFacePersistId(Face(0))));
    const Bytes edge = ElementRequest(Id(ax_GetEdgePersistId(Edge(0))));
    const Bytes vertex = ElementRequest(Uuid(Vertex(0)));
    const Bytes group = GroupRequest(Id(ax_GetAttributePersistId(group_)), PartRef());
    const Bytes members = GroupFilterRequest(Id(ax_GetAttributePersistId(group_)), PartRef(), nullptr);
    const Bytes system = SystemRequest(Id(ax_GetAttributePersistId(axis_)), PartRef());
    const Bytes plane = PlaneRequest(Uuid(plane_));
    // Each method is paired with a request it can answer, because the damaged buffers are derived
    // from it and differ from it in a single respect. A method added to the plug-in needs a line
    // here to be covered.
    struct Method {
        const char* name;
        Bytes valid;
    } const methods[] = {
        {"GetComponents", NameFilterRequest("Rig")},
        {"GetComponentChildComponents", assembly},
        {"GetComponentParentComponent", component},
        {"GetComponentEdges", part},
        {"GetComponentFaces", part},
        {"GetComponentVertices", part},
        {"GetComponentCoordinateSystems", part},
        {"GetComponentDatumPlanes", part},
        {"GetComponentFeatureGroups", part},
        {"GetComponentColor", component},
        {"GetComponentMaterialName", component},
        {"GetComponentNativeFileName", component},
        {"GetComponentVisibility", component},
        {"GetFeatureGroupAttribute", group},
        {"GetFeatureGroupName", group},
        {"GetFeatureGroupComponent", group},
        {"GetFeatureGroupBodies", members},
        {"GetFeatureGroupChildGroups", members},
        {"GetFeatureGroupEdges", members},
        {"GetFeatureGroupFaces", members},
        {"GetFeatureGroupVertices", members},
        {"GetEdgeAttribute", edge},
        {"GetEdgeColor", edge},
        {"GetEdgeComponent", edge},
        {"GetEdgeName", edge},
        {"GetFaceAttribute", face},
        {"GetFaceColor", face},
        {"GetFaceComponent", face},
        {"GetFaceName", face},
        {"GetVertexAttribute", vertex},
        {"GetVertexColor", vertex},
        {"GetVertexComponent", vertex},
        {"GetVertexName", vertex},
        {"GetVertexVisibility", vertex},
        {"GetCoordinateSystemComponent", system},
        {"GetCoordinateSystemName", system},
        {"GetDatumPlaneAttribute", plane},
        {"GetDatumPlaneName", plane},
    };
    for (const Method& m : methods) {
        // The call is created once per method and not once per request, so that the error of one
        // invocation could be seen if it leaked into the next.
        zyqm1_call__* call = h_->create_call(handle_, m.name);
        ASSERT_NE(nullptr, call) << m.name;
        // The five buffers are: one cut to 11 bytes, a root offset of 0 that points at itself, a
        // root exactly at the end of the buffer, a root of 2 to the power 31 far beyond it, and
        // one that lost its last 8 bytes while its offsets stayed the same.
        const Bytes bad[] = {
            Bytes(m.valid.begin(), m.valid.begin() + 11),
            WithRoot(m.valid, 0),
            WithRoot(m.valid, static_cast<uint32_t>(m.valid.size())),
            WithRoot(m.valid, 0x80000000u),
            Bytes(m.valid.begin(), m.valid.end() - 8),
        };
        std::vector<Bytes> refused(std::begin(bad), std::end(bad));
        // The filter list alone has no required field.
        if (std::string(m.name) != "GetComponents")
            refused.push_back(WithoutRequired());
        for (const Bytes& request : refused) {
            h_->invoke(call, request.data(), request.size());
            // A refusal has two signs, no result data and the error text. Checking the data after
            // each request also shows that no earlier result is still being handed out.
            EXPECT_EQ(nullptr, h_->result_data(call)) << m.name;
            EXPECT_STREQ("invalid arguments", h_->last_error()) << m.name;
        }
        h_->invoke(call, m.valid.data(), m.valid.size());
        // The error text is added to the message only when there is one, since last_error may
        // return null after a success.
        EXPECT_NE(nullptr, h_->result_data(call)) << m.name << ": " << (h_->last_error() ? h_->last_error() : "");
        h_->destroy_call(call);
    }
    // A misaligned struct fails although the method never reads it.
    EXPECT_EQ("invalid arguments", Call("GetCoordinateSystemName", MisalignedOrigin(system)).error);
    // The same request without the shifted entry is accepted, so the refusal above it is due to
    // the alignment alone.
    EXPECT_EQ("", Call("GetCoordinateSystemName", system).error);

    // The top components take any buffer and answer the same list.
    Reply first;
    // The reply to an empty request is the reference. The loop then sends three bytes, which
    // cannot even hold a root offset, a request meant for another method, and that request with
    // its root damaged. The replies are compared byte for byte, not just by their contents.
    ASSERT_NE(nullptr, Answer<brisel::ComponentListResult>("GetTopComponents", {}, first));
    for (const Bytes& request : {Bytes(3, 0xff), component, WithRoot(component, 0)}) {
        Reply again;
        ASSERT_NE(nullptr, Answer<brisel::ComponentListResult>("GetTopComponents", request, again));
        EXPECT_EQ(first.data, again.data);
    }
}

}  // namespace
}  // namespace briseltest

namespace briseltest {
namespace {

// The part marked as split from the assembly: it holds the assembly's own
// geometry and is seen only through the assembly.
class BriselSplitPart : public BriselTreeFixture {
protected:
    // A failed ASSERT in the base SetUp returns from that function only, so the failure is tested
    // here before the part is used. The mark is then read back: the kernel has to name this
    // assembly as the origin, because the tests below expect the part's geometry to be found
    // through it.
    void SetUp() override
    {
        BriselTreeFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(0, q3_MarkComponentSplitFromAssembly(part_));
        int split = 0;
        mox::KxmComponent* from = nullptr;
        ASSERT_EQ(0, q3_IsComponentSplitFromAssembly(part_, &split, &from));
        ASSERT_EQ(1, split);
        ASSERT_EQ(assembly_, from);
    }

    // The kind has to be passed as assembly, because the queries decide by the kind in the request
    // and not by what the reference points to.
    Bytes AssemblyFilter(const char* filter = nullptr) const
    {
        return FilterRequest(AssemblyRef(), filter, brisel::ComponentKind_Assembly);
    }
};

TEST_F(BriselSplitPart, TreeListsLeaveItOut)
{
    Reply reply;
    // The filter accepts both names, so Bolt_1 is missing because it is split and not because it
    // was filtered out.
    EXPECT_EQ(std::vector<std::string>{"Rig"},
              NamesOf(Answer<brisel::ComponentListResult>("GetComponents", NameFilterRequest("Bolt.*|Rig"), reply)));
    EXPECT_EQ(std::vector<std::string>{},
              NamesOf(Answer<brisel::ComponentListResult>("GetComponentChildComponents", AssemblyFilter(), reply)));
    // The parent is reported whatever the child is.
    const auto* parent = Answer<brisel::ComponentResult>("GetComponentParentComponent", ComponentRequest(PartRef()), reply);
    ASSERT_NE(nullptr, parent);
    ASSERT_NE(nullptr, parent->component());
    EXPECT_EQ(AssemblyRef(), VecBytes(parent->component()->id()));
}

// These queries gave empty lists for the assembly in ComponentElementListsAreTheKernels. With the
// part marked as split, the same requests have to return the part's elements, so the expected
// lists are taken from the same body and volume.
TEST_F(BriselSplitPart, AssemblyAnswersTheSplitPartsElements)
{
    AX_ELEMENT* body = static_cast<AX_RECORD_HEAD*>(m_pzBody);
    const auto edgeId = [](AX_ELEMENT* e) { return Id(ax_GetEdgePersistId(e)); };
    const auto faceId = [](AX_ELEMENT* f) { return Id(ax_GetFacePersistId(f)); };
    struct Case {
        const char* method;
        std::vector<Bytes> ids;
    } const cases[] = {
        {"GetComponentEdges", KernelIds(ax_GetAllEdgeInBody, body, edgeId)},
        {"GetComponentFaces", KernelIds(ax_CollectAllFaceInVolume, m_zCube.vVolume[0], faceId)},
        {"GetComponentVertices", KernelIds(ax_GetAllVertexInBody, body, Uuid)},
        {"GetComponentBodies", {Id(ax_GetVolumePersistId(m_zCube.vVolume[0]))}},
    };
    for (const Case& c : cases) {
        Reply reply;
        EXPECT_EQ(Sorted(c.ids), Sorted(IdsOf(Answer<brisel::IdListResult>(c.method, AssemblyFilter(), reply))))
            << c.method;
    }
    // Tables found through the assembly carry the assembly's reference.
    Reply reply;
    const auto* planes = Answer<brisel::DatumPlaneListResult>("GetComponentDatumPlanes", AssemblyFilter(), reply);
    // The reference in the table is the one a caller passes back later, so it has to name the
    // assembly that was asked about and not the split part that holds the plane.
    ASSERT_NE(nullptr, planes);
    ASSERT_EQ(1u, planes->datum_planes()->size());
    EXPECT_EQ(AssemblyRef(), VecBytes(planes->datum_planes()->Get(0)->component()));
    Reply axes;
    const auto* systems =
        Answer<brisel::CoordinateSystemListResult>("GetComponentCoordinateSystems", AssemblyFilter(), axes);
    ASSERT_NE(nullptr, systems);
    ASSERT_EQ(1u, systems->coordinate_systems()->size());
    EXPECT_EQ(Id(ax_GetAttributePersistId(axis_)), VecBytes(systems->coordinate_systems()->Get(0)->id()));
    EXPECT_EQ(AssemblyRef(), VecBytes(systems->coordinate_systems()->Get(0)->component()));
    // Feature groups are never looked for through an assembly.
    Reply groups;
    const auto* none = Answer<brisel::FeatureGroupListResult>("GetComponentFeatureGroups", AssemblyFilter(), groups);
    ASSERT_NE(nullptr, none);
    EXPECT_EQ(0u, none->feature_groups()->size());

    // An element of the split part is seen through the assembly's root.
    Reply owner;
    const auto* component =
        Answer<brisel::ComponentResult>("GetEdgeComponent", ElementRequest(edgeId(Edge(0))), owner);
    // The opposite direction agrees with the lists: the assembly answers for the edge, and the
    // edge reports the assembly as its component, with the assembly's kind and not the part's.
    ASSERT_NE(nullptr, component);
    ASSERT_NE(nullptr, component->component());
    EXPECT_EQ(AssemblyRef(), VecBytes(component->component()->id()));
    EXPECT_EQ(brisel::ComponentKind_Assembly, component->component()->kind());
}

TEST_F(BriselSplitPart, AxesOfTheAssemblysTreeComeFirst)
{
    // The owner of the new axis is the assembly's first occurrence tree. It is taken from the
    // array before the array is freed; the tree belongs to the model and remains usable
    // afterwards. The count is asserted first so that index 0 exists.
    int count = 0;
    mox::KxmOccTree** trees = nullptr;
    ASSERT_EQ(0, q3_GetComponentAllOccTree(assembly_, &count, &trees));
    ASSERT_LE(1, count);
    mox::KxmElementOwner* owner = q3_CastOccTreeToElementOwner(trees[0]);
    MogFreeMemory(&trees);
    ASSERT_NE(nullptr, owner);
    // The three directions form a right-handed frame turned by 90 degrees about z: x points along
    // (0, 1, 0), y along (-1, 0, 0), and their cross product is (0, 0, 1).
    const double o[3] = {0, 0, 0}, x[3] = {0, 1, 0}, y[3] = {-1, 0, 0}, z[3] = {0, 0, 1};
    mox::KxmAttribute* created = nullptr;
    ASSERT_EQ(0, q3_CreateAxis(owner, 0, 0, 0, 0, 0, Rgb(0, 0, 0), 0, "Top", o, x, y, z, &created));
    ASSERT_NE(nullptr, created);

    // The filter is applied before it is decided whether to fall back. "Axis.*" rejects "Top",
    // which leaves the tree with nothing to offer, so the split part is asked and gives "Axis1".
    // Without a filter "Top" remains, and the split part's axis is not added to it.
    struct Case {
        const char* filter;
        std::vector<std::string> names;
    } const cases[] = {
        // The tree's axis hides the split part's.
        {nullptr, {"Top"}},
        // None of the tree's axes passes: the split part answers instead.
        {"Axis.*", {"Axis1"}},
    };
    for (const Case& c : cases) {
        Reply reply;
        const auto* systems = Answer<brisel::CoordinateSystemListResult>("GetComponentCoordinateSystems",
                                                                          AssemblyFilter(c.filter), reply);
        ASSERT_NE(nullptr, systems);
        std::vector<std::string> names;
        // The list carries ids but no names, so each name takes a second query. That query needs
        // its own Reply, because the loop is still reading the list from the outer one.
        for (const brisel::CoordinateSystem* system : *systems->coordinate_systems()) {
            Reply named;
            const auto* name = Answer<brisel::NameResult>(
                "GetCoordinateSystemName", SystemRequest(VecBytes(system->id()), AssemblyRef()), named);
            // A missing name becomes "(none)", which equals no expected name, so the comparison
            // fails visibly and the entry is not lost.
            names.push_back(name != nullptr && name->name() != nullptr ? name->name()->str() : "(none)");
        }
        EXPECT_EQ(c.names, names) << (c.filter ? c.filter : "(none)");
    }
}

}  // namespace
}  // namespace briseltest
