/*
 * Exercises how attributes travel between elements of a B-rep model: copied from face to face,
 * separated, deleted, promoted from volume to body and from body to assembly, and carried along
 * when another component refers to the source. The fixture gives a test a body with a cube; New
 * makes and attaches attributes, and the call under test then changes the relations. Results are
 * read back from both ends, Related giving the attributes of an element and ElementsOf the
 * elements of an attribute. Refusals are checked by return code and mostly also by the logged
 * text, so a QrvErrorLogScope is opened before the failing call.
 */
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/AttributeTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_env/environment/ax_switch.h"

#include "mox_attribute/MogCreateAttribute.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmElementOwnerScope.h"
#include "mox_model/scope/KxmImportedElementBase.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmCompRep.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One test below flips this switch, which is why SetUp saves its value and TearDown writes it
// back.
enum : int { SWITCH_VOLUME_PROPERTY_TO_BODY_PROPERTY = 277 };

// Turns a returned array into a vector and frees the array, so callers can compare with one
// expression. A null array gives an empty vector whatever n says.
std::vector<AX_ELEMENT*> Take(int n, AX_ELEMENT** ap)
{
    std::vector<AX_ELEMENT*> v;
    if (ap != nullptr)
        v.assign(ap, ap + n);
    // ax_free wants the address of a void pointer, so it gets a local copy. The caller's own
    // pointer is not cleared and must not be read after Take.
    void* pv = ap;
    ax_free(&pv);
    return v;
}

// The handles in m_zCube and the body belong to the model built in SetUp; a test works on them
// directly and adds further bodies or components when it needs a second owner.
class TreatAttributeTest : public attrtest::AttributeModelFixture {
protected:
    void SetUp() override
    {
        // The base comes first because AddBody needs the model that the base class sets up.
        AttributeModelFixture::SetUp();
        // Saved before any test body runs, so the value put back is the one from outside the test.
        ax_GetSwitch(SWITCH_VOLUME_PROPERTY_TO_BODY_PROPERTY, &m_iSavedSwitch);
        m_pzBody = AddBody(1);
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = axtest::AddCube(zBuilder);
    }
    void TearDown() override
    {
        // gtest runs TearDown even after a failed ASSERT, so a test that stops halfway still
        // leaves the switch as it was.
        ax_SetSwitch(SWITCH_VOLUME_PROPERTY_TO_BODY_PROPERTY, m_iSavedSwitch);
        AttributeModelFixture::TearDown();
    }
    // Makes an attribute of the given type and owner and attaches it to pzOn, or leaves it
    // unattached when pzOn is null. Owner and attached element are separate: a body can own an
    // attribute that sits on one of its faces.
    AX_ELEMENT* New(int iType, AX_ELEMENT* pzOwner, AX_ELEMENT* pzOn)
    {
        AX_ELEMENT* pzAttr = nullptr;
        // The counter goes up before use, so the first attribute of a test has id 1, the next id
        // 2. EXPECT is used because ASSERT cannot stand in a function that returns a value.
        EXPECT_EQ(0, ax_CreateAttribute(++m_iNextId, iType, pzOwner, &pzAttr));
        if (pzOn != nullptr) {
            EXPECT_EQ(0, ax_AttachAttribute(pzOn, pzAttr));
        }
        return pzAttr;
    }
    // Lists the attributes of an element without a type filter. The tests compare whole vectors,
    // so the order counts as well as the content.
    static std::vector<AX_ELEMENT*> Related(AX_ELEMENT* pzElement)
    {
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        EXPECT_EQ(0, ax_GetElmRelatedAttribute(pzElement, AX_ANY_ATTR_TYPE, &n, &ap));
        return Take(n, ap);
    }
    // The opposite direction of Related: the elements an attribute is attached to. The third
    // argument is an output these tests have no use for, hence null.
    static std::vector<AX_ELEMENT*> ElementsOf(AX_ELEMENT* pzAttr)
    {
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        EXPECT_EQ(0, ax_GetAttrRelatedElement(pzAttr, &n, nullptr, &ap));
        return Take(n, ap);
    }
    // Gets from a handle to the object behind it by reading the handle as an object header. The
    // casts are unchecked, so the handle must belong to an element.
    static mox::KxmElement* Object(AX_ELEMENT* pz)
    {
        return static_cast<mox::KxmElement*>(reinterpret_cast<mox::KxmObjectHeader*>(pz)->GetObject());
    }

    int m_iSavedSwitch = 0;
    _AX_BODY* m_pzBody = nullptr;
    axtest::BrepHandles m_zCube;
    int m_iNextId = 0;
};

// Types 23 and 3 on the same source face show where the filter sits: the non-assembly copy brings
// over only the 23, the plain relation copy brings both.
TEST_F(TreatAttributeTest, TheNonAssemblyCopyStaysInOneBody)
{
    AX_ELEMENT* const pzFrom = m_zCube.vFace[0];
    AX_ELEMENT* const pzTo = m_zCube.vFace[1];
    AX_ELEMENT* const pzUser = New(23, m_pzBody, pzFrom);
    AX_ELEMENT* const pzLeftOut = New(3, m_pzBody, pzFrom);
    ASSERT_EQ(0, ax_CopyNonAssemblyAttribute(pzFrom, pzTo));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzUser}, Related(pzTo)) << "type 3 is left out";
    // A third face is the target here, so the result does not mix with what the first copy left on
    // face 1.
    ASSERT_EQ(0, ax_CopyRelationsOfAttribute(pzFrom, m_zCube.vFace[2]));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzUser, pzLeftOut}), Related(m_zCube.vFace[2]));

    // Into another body nothing is copied, and that is no failure.
    _AX_BODY* const pzOther = AddBody(2);
    axtest::BrepBodyBuilder zBuilder(pzOther);
    const axtest::BrepHandles zOther = axtest::AddCube(zBuilder, {5, 0, 0});
    EXPECT_EQ(0, ax_CopyNonAssemblyAttribute(pzFrom, zOther.vFace[0]));
    EXPECT_TRUE(Related(zOther.vFace[0]).empty());

    // A body has no element that references stand for.
    EXPECT_EQ(0, ax_CopyRelationsOfAttribute(m_pzBody, pzOther));
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_CopyRelationsOfAttribute2(nullptr, pzTo, 1, 1));
    EXPECT_TRUE(QrvErrorLogScope::Raised("Null Pointer"));
}

// Covers an attribute that is not on the face, one that is, and one that has already been taken
// off.
TEST_F(TreatAttributeTest, SeparatingRemovesOneUse)
{
    AX_ELEMENT* const pzFace = m_zCube.vFace[0];
    AX_ELEMENT* const pzAttr = New(23, m_pzBody, pzFace);
    AX_ELEMENT* const pzOther = New(23, m_pzBody, m_zCube.vFace[1]);
    // Starts at -1, so both the 0 and the 1 expected below must have been written by the call.
    int bFound = -1;
    // pzOther sits on face 1, not on this face. That is reported through bFound and not as a
    // failure, and the face keeps its own attribute.
    EXPECT_EQ(0, ax_SeparateAttribute(pzFace, pzOther, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzAttr}, Related(pzFace));
    EXPECT_EQ(0, ax_SeparateAttribute(pzFace, pzAttr, &bFound));
    EXPECT_EQ(1, bFound);
    EXPECT_TRUE(Related(pzFace).empty());
    // The relation has to be gone from the attribute's side too, or the attribute would still name
    // a face that no longer knows it.
    EXPECT_TRUE(ElementsOf(pzAttr).empty());
    // Taking off an attribute that is no longer there still returns 0, and the found flag may be
    // left out.
    EXPECT_EQ(0, ax_SeparateAttribute(pzFace, pzAttr, nullptr));
}

// The attribute is put on a face and an edge, so that deletion has to clear more than one relation
// besides the body's list and id lookup.
TEST_F(TreatAttributeTest, ADeletedAttributeLeavesEverythingItWasIn)
{
    AX_ELEMENT* const pzFace = m_zCube.vFace[0];
    AX_ELEMENT* pzAttr = New(23, m_pzBody, pzFace);
    ASSERT_EQ(0, ax_AttachAttribute(m_zCube.vEdge[0], pzAttr));
    // Read now because ax_delatr sets the handle to null, and the id is needed for the lookup
    // after it.
    const int32_t iId = axtest::BrepIdOf(pzAttr);
    // This reference keeps the object alive past the deletion; without it IsDeletedObject could
    // not be asked afterwards.
    const mox::KxmSmartPtr<mox::KxmObject> pzHeld(reinterpret_cast<mox::KxmObjectHeader*>(pzAttr));
    EXPECT_EQ(0, ax_delatr(&pzAttr));
    EXPECT_EQ(nullptr, pzAttr);
    EXPECT_TRUE(pzHeld->IsDeletedObject());
    EXPECT_TRUE(Related(pzFace).empty());
    EXPECT_TRUE(Related(m_zCube.vEdge[0]).empty());
    EXPECT_TRUE(axtest::BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE).empty());
    AX_ELEMENT* pzFound = nullptr;
    EXPECT_NE(0, ax_SearchElementByIdInBody(m_pzBody, AX_TYPE_ATTRIBUTE, iId, &pzFound));

    // Null handle and null address.
    AX_ELEMENT* pzNone = nullptr;
    // A null handle counts as nothing to delete and gives 0, while a null address is an error and
    // gives 1.
    EXPECT_EQ(0, ax_delatr(&pzNone));
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_delatr(nullptr));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_delatr", "NULL input"));
    AX_ELEMENT* pzFaceHandle = pzFace;
    // The wrong kind of element gives code 21 and the handle keeps its value, unlike a successful
    // deletion, which nulls it.
    EXPECT_EQ(21, ax_delatr(&pzFaceHandle)) << "a face is no attribute";
    EXPECT_EQ(pzFace, pzFaceHandle);
}

TEST_F(TreatAttributeTest, AnAttributeOfAnOwnerOfAnotherKindStays)
{
    // Owned by the tree of a component that stands for no legacy element.
    const mox::KxmSmartPtr<mox::KxmComponent> pzComponent = m_pzSession->GetModel()->CreateComponent(2);
    const mox::KxmSmartPtr<mox::KxmOccTree> pzTree = pzComponent->CreateOccTree(mox::KxmSmartPtr<mox::KxmCompRep>());
    mox::KxmSmartPtr<mox::KxmAttribute> pzQox3Attr;
    // The attribute is made directly through the mox layer, because the owner has to be an
    // occurrence tree and not a body or model handle as in New.
    mox::MogCreateAttribute(23, mox::KxmSmartPtr<mox::KxmElementOwner>(pzTree.Get()), &pzQox3Attr);
    AX_ELEMENT* pzAttr = attrtest::HandleOf(pzQox3Attr.Get());
    QrvErrorLogScope zLog;
    EXPECT_EQ(13, ax_delatr(&pzAttr));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("ax_delatr", "Illegal owner type"));
    // The refusal comes before anything is touched: the handle is kept and the object is not
    // marked deleted.
    EXPECT_NE(nullptr, pzAttr);
    EXPECT_FALSE(pzQox3Attr->IsDeletedObject());
}

// A type 23 attribute on the volume and a face, and a type 6 attribute on the volume alone, go
// through the promotion together. Only the 23 changes owner and relations.
TEST_F(TreatAttributeTest, VolumeUserAttributesBecomeModelAttributesOfTheBody)
{
    AX_ELEMENT* const pzVolume = m_zCube.vVolume[0];
    AX_ELEMENT* const pzUser = New(23, m_pzBody, pzVolume);
    ASSERT_EQ(0, ax_AttachAttribute(m_zCube.vFace[0], pzUser));
    AX_ELEMENT* const pzNote = New(6, m_pzBody, pzVolume);
    const int32_t iId = axtest::BrepIdOf(pzUser);
    ASSERT_EQ(0, ax_PromoteVolumeRelatedAttrToBodyRelated(m_pzBody));
    // The face relation disappears along with the volume relation; the body is the single element
    // left.
    EXPECT_EQ(std::vector<AX_ELEMENT*>{m_pzBody}, ElementsOf(pzUser));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzUser}, axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_ATTRIBUTE));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzNote}, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_ATTRIBUTE));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzNote}, Related(pzVolume)) << "other types stay";
    // Found by its id in the model now, in the body no more.
    AX_ELEMENT* pzFound = nullptr;
    EXPECT_NE(0, ax_SearchElementByIdInBody(m_pzBody, AX_TYPE_ATTRIBUTE, iId, &pzFound));
    // With 0 in place of a body the search runs over the model, where the attribute is now listed.
    EXPECT_EQ(0, ax_SearchElementById(0, AX_TYPE_ATTRIBUTE, iId, &pzFound));
    EXPECT_EQ(pzUser, pzFound);
}

TEST_F(TreatAttributeTest, TheVolumesMaterialFollowsOnlyWithTheSwitch)
{
    AX_ELEMENT* const pzVolume = m_zCube.vVolume[0];
    // The material is a text property on the volume's object and not an attribute, so it takes a
    // different path from the promotion tested above.
    Object(pzVolume)->SetTextProperty(mox::KxmPropertyKey("$Material"), "steel");
    const mox::KxmSmartPtr<mox::KxmComponent> pzComponent = CompRepOf(m_pzBody)->GetOwnerComponent();
    std::string strMaterial;
    ax_SetSwitch(SWITCH_VOLUME_PROPERTY_TO_BODY_PROPERTY, 0);
    ASSERT_EQ(0, ax_PromoteVolumeRelatedAttrToBodyRelated(m_pzBody));
    // The promotion itself succeeded; with the switch at 0 the component simply has no such
    // property yet.
    EXPECT_FALSE(pzComponent->GetTextProperty(mox::KxmPropertyKey("$Material"), &strMaterial));
    ax_SetSwitch(SWITCH_VOLUME_PROPERTY_TO_BODY_PROPERTY, 1);
    // The same call on the same body, so the switch is the only thing that differs from the first
    // run.
    ASSERT_EQ(0, ax_PromoteVolumeRelatedAttrToBodyRelated(m_pzBody));
    ASSERT_TRUE(pzComponent->GetTextProperty(mox::KxmPropertyKey("$Material"), &strMaterial));
    EXPECT_EQ("steel", strMaterial);

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_PromoteVolumeRelatedAttrToBodyRelated(nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Raised("pzBody != 0"));
    EXPECT_EQ(99, ax_PromoteElementPropertyVolumeToBody(nullptr, m_pzBody, 1));
    EXPECT_TRUE(QrvErrorLogScope::Raised("pzVol != 0"));
}

TEST_F(TreatAttributeTest, BodyAttributesMoveToTheAssembly)
{
    _AX_ASSEMBLY* const pzAssembly = AddAssembly(1);
    // The model owns this attribute, although it is attached to the body.
    AX_ELEMENT* const pzUser = New(23, m_pzModel, m_pzBody);
    ASSERT_EQ(0, ax_PromoteBodyRelatedAttrToAssmRelated(pzAssembly, m_pzBody));
    EXPECT_TRUE(Related(m_pzBody).empty());
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzAssembly}, ElementsOf(pzUser));
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_PromoteBodyRelatedAttrToAssmRelated(nullptr, m_pzBody));
    EXPECT_TRUE(QrvErrorLogScope::Raised("pzAssembly != 0"));
}

TEST_F(TreatAttributeTest, FaceListsUnderAKey)
{
    AX_ELEMENT* const pzAttr = New(23, m_pzBody, nullptr);
    // Faces 3 and 1 are given against index order, so the comparison also proves that the list
    // keeps the order it was set in.
    AX_ELEMENT* const apzFace[] = {m_zCube.vFace[3], m_zCube.vFace[1]};
    ASSERT_EQ(0, ax_SetAttributeElementProperty(pzAttr, "$Faces", 2, apzFace));
    int n = -1;
    AX_ELEMENT** ap = nullptr;
    ASSERT_EQ(0, ax_GetAttributeFaceProperty(pzAttr, "$Faces", &n, &ap));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{m_zCube.vFace[3], m_zCube.vFace[1]}), Take(n, ap));
    // Replaced, not added to.
    ASSERT_EQ(0, ax_SetAttributeElementProperty(pzAttr, "$Faces", 1, &apzFace[1]));
    ASSERT_EQ(0, ax_GetAttributeFaceProperty(pzAttr, "$Faces", &n, &ap));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{m_zCube.vFace[1]}, Take(n, ap));
    // A missing key.
    EXPECT_EQ(-1, ax_GetAttributeFaceProperty(pzAttr, "$None", &n, &ap));
    // A deliberately non-null pointer, so that the null found afterwards must come from the call.
    ap = reinterpret_cast<AX_ELEMENT**>(&n);
    EXPECT_EQ(0, ax_GetAttributeFaceProperty2(pzAttr, "$None", 1, &n, &ap));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, ap);

    // An edge under the key is no face.
    AX_ELEMENT* const pzEdge = m_zCube.vEdge[0];
    ASSERT_EQ(0, ax_SetAttributeElementProperty(pzAttr, "$Edges", 1, &pzEdge));
    QrvErrorLogScope zLog;
    // The key exists but holds an edge, so the face reader fails on the type check instead of
    // returning a shorter list.
    EXPECT_EQ(99, ax_GetAttributeFaceProperty(pzAttr, "$Edges", &n, &ap));
    EXPECT_TRUE(QrvErrorLogScope::Raised("eType == eTargetType"));
    // A bad element leaves the list as it was.
    AX_ELEMENT* const apzBad[] = {m_zCube.vFace[0], nullptr};
    EXPECT_EQ(99, ax_SetAttributeElementProperty(pzAttr, "$Faces", 2, apzBad));
    EXPECT_EQ(99, ax_SetAttributeElementProperty(pzAttr, "$Faces", 3, nullptr));
    ASSERT_EQ(0, ax_GetAttributeFaceProperty(pzAttr, "$Faces", &n, &ap));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{m_zCube.vFace[1]}, Take(n, ap));
}

TEST_F(TreatAttributeTest, ReferencesToTheSourceGetTwinsThatReferToTheTarget)
{
    // Another component refers to a face of the body and hangs a PMI
    // attribute (and another attribute) on that reference.
    AX_ELEMENT* const pzFrom = m_zCube.vFace[0];
    AX_ELEMENT* const pzTo = m_zCube.vFace[1];
    const mox::KxmSmartPtr<mox::KxmComponent> pzOther = m_pzSession->GetModel()->CreateComponent(2);
    const mox::KxmSmartPtr<mox::KxmElementOwnerScope> pzScope = pzOther->OnGetChildScope();
    const mox::KxmSmartPtr<mox::KxmElement> pzFromObject(Object(pzFrom));
    // The reference lives in the other component's scope and points at the face through its alias;
    // no occurrence is given.
    const mox::KxmSmartPtr<mox::KxmImportedElementBase> pzReference =
        pzScope->CreateElementReference(mox::KxmSmartPtr<mox::KxmOccurrence>(), pzFromObject->PrepareElementAlias());
    ASSERT_FALSE(pzReference.IsNull());
    mox::KxmSmartPtr<mox::KxmAttribute> pzPmi;
    mox::KxmSmartPtr<mox::KxmAttribute> pzPlain;
    const mox::KxmSmartPtr<mox::KxmElementOwner> pzOwner(pzOther.Get());
    mox::MogCreateAttribute(30001, pzOwner, &pzPmi);
    mox::MogCreateAttribute(23, pzOwner, &pzPlain);
    const mox::KxmSmartPtr<mox::KxmElement> pzRefElement(pzReference.Get());
    // Both attributes hang on the reference under the same meaning code, so their type is the only
    // thing that decides which one follows.
    ASSERT_NE(nullptr, pzPmi->AddGruhPair(pzRefElement, pzPmi->PrepareGruhMeaningCode("$RelElem"), 0, false));
    ASSERT_NE(nullptr, pzPlain->AddGruhPair(pzRefElement, pzPlain->PrepareGruhMeaningCode("$RelElem"), 0, false));

    ASSERT_EQ(0, ax_CopyRelationsOfAttribute(pzFrom, pzTo));
    const mox::KxmSmartPtr<mox::KxmElement> pzToObject(Object(pzTo));
    const mox::KxmSmartPtr<mox::KxmElementAlias> pzToAlias =
        pzToObject->GetElementOwner()->LookupElementAliasFor(pzToObject);
    ASSERT_FALSE(pzToAlias.IsNull());
    const std::vector<mox::KxmSmartPtr<mox::KxmImportedElementBase>> vzTwin = pzToAlias->CollectReferringElements();
    ASSERT_EQ(1u, vzTwin.size());
    // The twin is made in the scope of the original reference, not in the component of the target
    // face.
    EXPECT_EQ(pzScope, vzTwin[0]->GetElementOwnerScope());
    const mox::KxmSmartPtr<mox::KxmElement> pzTwinElement(vzTwin[0].Get());
    EXPECT_NE(nullptr, pzPmi->FindConnectingRelation(std::string("$RelElem"), pzTwinElement));
    EXPECT_EQ(nullptr, pzPlain->FindConnectingRelation(std::string("$RelElem"), pzTwinElement))
        << "only the PMI types follow";
    // Copying again finds the twin instead of making another.
    ASSERT_EQ(0, ax_CopyRelationsOfAttribute(pzFrom, pzTo));
    // Still one: a second copy that made another twin would give 2 here.
    EXPECT_EQ(1u, pzToAlias->CollectReferringElements().size());

    // Before the source goes, its references go.
    ASSERT_EQ(0, ax_CleanElementReferences(pzFrom));
    // The source's alias can still be looked up but has no references left; the twin of the target
    // is not affected.
    EXPECT_EQ(0u, pzFromObject->GetElementOwner()->LookupElementAliasFor(pzFromObject)->CollectReferringElements().size());
    EXPECT_EQ(1u, pzToAlias->CollectReferringElements().size());
    QrvErrorLogScope zLog;
    // Unlike ax_CopyRelationsOfAttribute, which accepts a body and does nothing, the clean-up
    // refuses one.
    EXPECT_EQ(99, ax_CleanElementReferences(m_pzBody));
    EXPECT_TRUE(QrvErrorLogScope::Raised("!pzElement.IsNull()"));
}

} // namespace
