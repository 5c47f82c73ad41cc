/*
 * Applies attribute edit rules to the components of the current model. Rules come in through
 * AddAttributeEditRule, which refuses one whose target key an earlier rule already claims for the
 * same component type; Convert then runs those that were accepted. It gathers the components under
 * the root occurrence and, for each, reads the attributes into a map, lets the rules fill a list
 * of deletions and a list of creations, drops creations that cannot be made, then creates and
 * finally deletes. System attributes are text properties of the component, while user attributes
 * are separate objects that several components can be related to. A set of already created user
 * attributes passes through the whole run so that this sharing survives the conversion.
 */
#include "vuq_file/log/processing/KfiAttributeConverter.h"

#include "vuq_access/model_data/ax_GetAttrOwnerQox3AttributeOwner.h"
#include "vuq_element/annotation/KelEnumComponentType.h"
#include "vuq_element/element_ops/properties/ax_CreateUserAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUserAttributeData.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_element/qox3_interface/q3_Navigation.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_element/conversion/st_GetPartPropertyConfingList.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/log/processing/KfiAttributeEditErrorHandler.h"
#include "vuq_file/log/processing/KfiAttributeEditUtilityFuncs.h"
#include "vuq_file/log/processing/KfiCreationRule.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/rep/KxmOccTreeVisitor.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>

using attr_edit::AttributeContents;
using attr_edit::AttributeKey;
using mox::KxmAttribute;
using mox::KxmComponent;
using mox::KxmElement;
using mox::KxmSmartPtr;

namespace {

const int32_t ST_USER_ATTRIBUTE_TYPE = 23;
// Element property of a user attribute that holds the components it is related to. The model's own
// user attributes are told apart by having no element here.
const char* const ST_REL_ELEM = "$RelElem";
const char* const ST_NAME_KEY = "$Name";
// Assembly, part and model components.
const uint32_t ST_UNFILTERED_MASK = 28;

// The text names the failed condition or call. The line is passed in by the caller, since __LINE__
// in here would give the same place for each failure.
[[noreturn]] void st_Raise(const char* acText, int iLine)
{
    throw KxuRuntimeError(acText, __FILE__, iLine);
}

// The handle is the object header of the same attribute seen as an AX_ELEMENT; no new object is
// made, so there is nothing to free.
AX_ELEMENT* st_HandleOf(const KxmSmartPtr<KxmAttribute>& pzAttr)
{
    return reinterpret_cast<AX_ELEMENT*>(pzAttr->GetObjectHeader());
}

bool st_IsModel(const KxmSmartPtr<KxmComponent>& pzComp)
{
    return pzComp->GetType() == KEL_COMPONENT_TYPE_MODEL;
}

// Owns the value and subtype strings that the read call hands out and frees them on every way out,
// also when st_ReadUserData raises. Copying is deleted because two copies would free the same
// strings twice.
struct st_UserData {
    int iType = 0;
    std::string strKey;
    char* acValue = nullptr;
    char* acSubtype = nullptr;
    st_UserData() = default;
    st_UserData(const st_UserData&) = delete;
    st_UserData& operator=(const st_UserData&) = delete;
    ~st_UserData()
    {
        // ax_free takes the address of a void pointer, so each member goes through pv.
        void* pv = acValue;
        ax_free(&pv);
        pv = acSubtype;
        ax_free(&pv);
    }
};

// Key, value and subtype of a user attribute; bAll false reads the key only.
void st_ReadUserData(const KxmSmartPtr<KxmAttribute>& pzAttr, bool bAll, st_UserData* pz)
{
    char* acKey = nullptr;
    const int iRc = bAll ? ax_GetUserAttributeData2(st_HandleOf(pzAttr), &pz->iType, &acKey, &pz->acValue,
                                                    &pz->acSubtype)
                         : ax_GetUserAttributeData(st_HandleOf(pzAttr), nullptr, &acKey, nullptr);
    // The key is copied and freed before the return code is looked at, so a failed read does not
    // leak it. Value and subtype already belong to pz and go with it. A null key is read as an
    // empty one.
    pz->strKey = acKey != nullptr ? acKey : "";
    void* pv = acKey;
    ax_free(&pv);
    if (iRc != 0)
        st_Raise(bAll ? "ax_GetUserAttributeData2" : "ax_GetUserAttributeData", __LINE__);
}

// With a null array only the count is asked for. A missing property and a count of 0 both mean
// that no element is related.
bool st_HasRelatedElement(const KxmSmartPtr<KxmAttribute>& pzAttr)
{
    int32_t n = 0;
    return pzAttr->GetElementProperty(ST_REL_ELEM, &n, nullptr) && n > 0;
}

// The user attributes of the component, all of them or those of the key;
// the model's are those of its attribute owner related to no element.
std::vector<KxmSmartPtr<KxmAttribute>> st_CheckUserAttribute(const char* acKey,
                                                             const KxmSmartPtr<KxmComponent>& pzCompRel)
{
    return KXU_GUARD("st_CheckUserAttribute", [&] {
        if (pzCompRel.IsNull())
            st_Raise("!pzCompRel.IsNull()", __LINE__);
        std::vector<KxmSmartPtr<KxmAttribute>> vec;
        // For a model component the attributes come from the owner of the current model, not from
        // pzCompRel itself, which only selects this branch. That owner also returns attributes
        // related to elements, so these are filtered out; without the test, cleaning the model
        // would delete attributes that components still use.
        if (st_IsModel(pzCompRel)) {
            KxmSmartPtr<mox::KxmElementOwner> pzOwner;
            if (ax_GetAttrOwnerQox3AttributeOwner(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), &pzOwner) != 0 ||
                pzOwner.IsNull())
                st_Raise("ax_GetAttrOwnerQox3AttributeOwner", __LINE__);
            std::vector<KxmSmartPtr<KxmAttribute>> vecAll;
            pzOwner->GetAllAttributeOfType(ST_USER_ATTRIBUTE_TYPE, &vecAll);
            for (const auto& pzAttr : vecAll)
                if (!st_HasRelatedElement(pzAttr))
                    vec.push_back(pzAttr);
        } else {
            int n = 0;
            KxmAttribute** apz = nullptr;
            if (q3_GetElementAllRelatedAttributeOfType(pzCompRel.Get(), ST_USER_ATTRIBUTE_TYPE, &n, &apz) != 0)
                st_Raise("q3_GetElementAllRelatedAttributeOfType", __LINE__);
            // The smart pointers hold the attributes, so the array that carried them can be freed
            // right after the loop. A null array gives an empty result.
            for (int i = 0; apz != nullptr && i < n; ++i)
                vec.emplace_back(apz[i]);
            void* pv = apz;
            ax_free(&pv);
        }
        // A null key means no filtering. Several attributes may have the same key, and all of them
        // are returned.
        if (acKey != nullptr) {
            std::vector<KxmSmartPtr<KxmAttribute>> vecKeyed;
            for (const auto& pzAttr : vec) {
                st_UserData z;
                st_ReadUserData(pzAttr, false, &z);
                if (z.strKey == acKey)
                    vecKeyed.push_back(pzAttr);
            }
            vec.swap(vecKeyed);
        }
        return vec;
    });
}

void st_DeleteUserAttribute(const KxmSmartPtr<KxmAttribute>& pzAttr)
{
    AX_ELEMENT* pz = st_HandleOf(pzAttr);
    if (ax_delatr(&pz) != 0)
        st_Raise("ax_delatr", __LINE__);
}

// The component stops being related to the attributes; on the model, or
// when no element is left, the attribute goes.
void st_CleanUserAttributes(const KxmSmartPtr<KxmComponent>& pzComp,
                            const std::vector<KxmSmartPtr<KxmAttribute>>& vecAttr, const KxmAttribute* pzKeep)
{
    for (const auto& pzAttr : vecAttr) {
        // The attribute to keep can itself be among the old ones, for instance when the same key
        // and contents are created twice on one component. Deleted objects are skipped because
        // their relations must not be touched again.
        if (pzAttr.Get() == pzKeep || pzAttr->IsDeletedObject())
            continue;
        // Only this component's relation is removed. With two parts related to one attribute,
        // cleaning the first leaves a count of 1 and the attribute stays; cleaning the second
        // leaves 0 and it is deleted. A model attribute has no relation to count and is deleted at
        // once.
        if (!st_IsModel(pzComp)) {
            pzAttr->RemoveGruhPair(KxmSmartPtr<KxmElement>(pzComp.Get()), pzAttr->PrepareGruhMeaningCode(ST_REL_ELEM));
            if (st_HasRelatedElement(pzAttr))
                continue;
        }
        st_DeleteUserAttribute(pzAttr);
    }
}

void st_CleanExistUserAttribute(const char* acKey, const KxmSmartPtr<KxmComponent>& pzCompRel)
{
    KXU_GUARD("st_CleanExistUserAttribute", [&] {
        // A null key must be refused here: st_CheckUserAttribute takes null as "all keys", so
        // every user attribute of the component would be cleaned.
        if (acKey == nullptr)
            st_Raise("acKey != 0", __LINE__);
        st_CleanUserAttributes(pzCompRel, st_CheckUserAttribute(acKey, pzCompRel), nullptr);
    });
}

// Removes one attribute by key: a user key cleans all user attributes with that key, any other
// kind removes the property of that name from the component. A failure on the user side is raised
// again under the name of the step.
void st_DeleteAttribute(const KxmSmartPtr<KxmComponent>& pzComp, const AttributeKey& zKey)
{
    KXU_GUARD("st_DeleteAttribute", [&] {
        if (pzComp.IsNull())
            st_Raise("!pzComp.IsNull()", __LINE__);
        const std::string strKey = zKey.GetKeyString(false);
        if (zKey.GetKind() == attr_edit::KEY_KIND_USER) {
            try {
                st_CleanExistUserAttribute(strKey.c_str(), pzComp);
            } catch (...) {
                st_Raise("st_CleanExistUserAttribute", __LINE__);
            }
        } else {
            pzComp->OnRemovePropertyForVuqInternalUse(mox::KxmPropertyKey(strKey.c_str()));
        }
    });
}

// Why the creation cannot be made on the component; empty when it can.
std::string st_WhyNotCreatable(const KxmSmartPtr<KxmComponent>& pzComp, const AttributeKey& zKey,
                               const AttributeContents& zContents,
                               const KfiAttributeConverter::AllowedSystemKeyMap& mapAllowed)
{
    if (zKey.GetKind() != attr_edit::KEY_KIND_SYSTEM) {
        // Only assembly and part components are related to their user
        // attributes; the model owns its own.
        const int32_t iType = pzComp->GetType();
        if (iType != KEL_COMPONENT_TYPE_ASSEMBLY && iType != KEL_COMPONENT_TYPE_PART &&
            iType != KEL_COMPONENT_TYPE_MODEL)
            return "no user attribute can be related to this component";
        return std::string();
    }
    // These tests match those in st_CreateAttribute, which returns silently for an unknown key or
    // one not allowed on the model. Keep both in step: a creation that passes here but is skipped
    // there would still have its source deleted, with no warning.
    const auto it = mapAllowed.find(zKey.GetKeyString(false));
    if (it == mapAllowed.end())
        return "\"" + zKey.GetKeyString() + "\" is unknown system attribute key";
    if (st_IsModel(pzComp) && !it->second.m_bAllowedOnModel)
        return "\"" + zKey.GetKeyString() + "\" is not written on the model";
    // System attributes are written as text only, and 0 is the value type CreateAttributeMap gives
    // to the text properties it reads.
    if (zContents.m_iValueType != 0)
        return "Not Supported";
    return std::string();
}

// Sets a system attribute as a text property, or makes a user attribute and then cleans the older
// ones of the same key. pzCreatedUserAttrMap must be the same set for all components of a run,
// otherwise shared attributes are split into one per component.
void st_CreateAttribute(const KxmSmartPtr<KxmComponent>& pzComp, const AttributeKey& zKey,
                        const AttributeContents& zContents, const KfiAttributeConverter::AllowedSystemKeyMap& mapAllowed,
                        KfiAttributeConverter::CreatedAttributeSet* pzCreatedUserAttrMap)
{
    KXU_GUARD("st_CreateAttribute", [&] {
        if (pzComp.IsNull())
            st_Raise("!pzComp.IsNull()", __LINE__);
        if (pzCreatedUserAttrMap == nullptr)
            st_Raise("pzCreatedUserAttrMap != 0", __LINE__);
        const std::string strKey = zKey.GetKeyString(false);
        KxuString strValueText(zContents.m_strValue);
        // A missing value and an empty one differ for user attributes: the first is passed as
        // null, the second as "". A system property gets empty text in both cases. strValue must
        // stay alive as long as acValue points into it.
        const std::string strValue = zContents.m_bHasValue ? strValueText.GetString() : std::string();
        const char* acValue = zContents.m_bHasValue ? strValue.c_str() : nullptr;
        if (zKey.GetKind() == attr_edit::KEY_KIND_SYSTEM) {
            const auto it = mapAllowed.find(strKey);
            if (it == mapAllowed.end())
                return;
            if (st_IsModel(pzComp) && !it->second.m_bAllowedOnModel)
                return;
            // Keys not marked as multi-line get their line breaks replaced by blanks, so "a\nb" is
            // stored as "a b".
            std::string strText = strValue;
            if (!it->second.m_bMultiLine)
                std::replace(strText.begin(), strText.end(), '\n', ' ');
            if (zContents.m_iValueType != 0)
                st_Raise("Not Supported", __LINE__);
            pzComp->SetTextProperty(mox::KxmPropertyKey(strKey.c_str()), strText);
            return;
        }
        // The old attributes of the key go only once the new one exists.
        const std::vector<KxmSmartPtr<KxmAttribute>> vecOld = st_CheckUserAttribute(strKey.c_str(), pzComp);
        KxmSmartPtr<KxmAttribute> pzNew;
        if (st_IsModel(pzComp)) {
            // pzNew stays null on the model. The old attributes were listed before this creation,
            // so the new one is not among them and needs no protection from the cleaning below.
            AX_ELEMENT* pzMade = nullptr;
            if (ax_CreateUserAttribute(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), zContents.m_iValueType,
                                       strKey.c_str(), acValue, &pzMade) != 0 ||
                pzMade == nullptr)
                st_Raise("ax_CreateUserAttribute", __LINE__);
        } else {
            // An equal pair of key and contents met on an earlier component reuses the attribute
            // made there: this component is only added to its related elements. The deleted test
            // matters because a later cleaning may have removed the last relation, and the
            // attribute with it, while the set still lists it.
            const auto zEntry = std::make_pair(zKey, zContents);
            const auto it = pzCreatedUserAttrMap->find(zEntry);
            if (it != pzCreatedUserAttrMap->end() && !it->second->IsDeletedObject()) {
                pzNew = it->second;
                pzNew->InsertElementProperty(ST_REL_ELEM, KxmSmartPtr<KxmElement>(pzComp.Get()));
            } else {
                KxuString strSubtypeText(zContents.m_strSubtype);
                const std::string strSubtype = strSubtypeText.GetString();
                AX_ELEMENT* pzMade = nullptr;
                if (q3_CreateComponentUserAttribute(pzComp.Get(), zContents.m_iValueType, strKey.c_str(), acValue,
                                                    zContents.m_bHasSubtype ? strSubtype.c_str() : nullptr,
                                                    &pzMade) != 0 ||
                    pzMade == nullptr)
                    st_Raise("q3_CreateComponentUserAttribute", __LINE__);
                KxmAttribute* pzMadeAttr = nullptr;
                if (q3_GetAttributeQox3Attribute(pzMade, &pzMadeAttr) != 0 || pzMadeAttr == nullptr)
                    st_Raise("q3_GetAttributeQox3Attribute", __LINE__);
                pzNew = KxmSmartPtr<KxmAttribute>(pzMadeAttr);
                // An index of -1 is what CreateAttributeMap gives to contents read from system
                // properties. Such creations are not remembered, so two parts that merely have
                // equal text each get an attribute of their own.
                if (zContents.m_iSourceIndex != -1)
                    (*pzCreatedUserAttrMap)[zEntry] = pzNew;
            }
        }
        // Runs last, so a creation that raises leaves the old attributes untouched.
        st_CleanUserAttributes(pzComp, vecOld, pzNew.Get());
    });
}

// Gathers the original component of each visited occurrence once, in the order of the visit. A
// bolt placed four times is converted once; a second pass would apply the rules to attributes that
// are already converted.
class st_ComponentCollector : public mox::KxmOccTreeOccurrenceVisitor {
public:
    bool OnOccurrenceFound(const KxmSmartPtr<mox::KxmOccurrence>& pzOcc) override
    {
        if (pzOcc.IsNull())
            st_Raise("!pzOcc.IsNull()", __LINE__);
        const KxmSmartPtr<KxmComponent> pzComp = pzOcc->GetOriginalComponent();
        // The second member of the insert result is true only for a pointer not seen before. The
        // set holds plain pointers, while the vector keeps the components alive.
        if (!pzComp.IsNull() && m_setSeen.insert(pzComp.Get()).second)
            m_vecComponent.push_back(pzComp);
        return true;
    }
    std::set<const KxmComponent*> m_setSeen;
    std::vector<KxmSmartPtr<KxmComponent>> m_vecComponent;
};

} // namespace

// The handler must not be null, as later warnings and status texts go to it without another check.
// The allowed keys are read once here and used for each component.
KfiAttributeConverter::KfiAttributeConverter(KfiAttributeEditErrorHandlerBase* pzError)
    : vuq::KelElementBase(0), m_pzError(pzError)
{
    if (pzError == nullptr)
        st_Raise("pzError", __LINE__);
    m_mapAllowedSystemKey = GetAllowedSystemKeyMap();
}

KfiAttributeConverter::~KfiAttributeConverter() = default;

// Indexes the part property rows by their Qox3 key. emplace keeps the first entry, so a repeated
// key does not replace an earlier row, and the name key added at the end gives way to a row that
// already has it.
KfiAttributeConverter::AllowedSystemKeyMap KfiAttributeConverter::GetAllowedSystemKeyMap()
{
    std::vector<KelPartPropertyConfing> vecRow;
    st_GetPartPropertyConfingList(&vecRow);
    AllowedSystemKeyMap map;
    for (const KelPartPropertyConfing& zRow : vecRow)
        map.emplace(zRow.m_zQox3Key.GetText(), zRow);
    map.emplace(ST_NAME_KEY, KelPartPropertyConfing("", ST_NAME_KEY, false, false));
    return map;
}

std::set<std::string> KfiAttributeConverter::GetAllowedSystemKeySet()
{
    std::set<std::string> set;
    for (const auto& zEntry : GetAllowedSystemKeyMap())
        set.insert(zEntry.first);
    return set;
}

// Tests and claims in one step: when it returns false, the key is now taken for this filter, so
// asking twice gives true the second time. The map holds a bit mask of component types per key.
bool KfiAttributeConverter::IsConflictingTarget(const AttributeKey& zKey, int32_t iFilter)
{
    return KXU_GUARD("KfiAttributeConverter::IsConflictingTarget", [&] {
        const auto it = m_mapTarget.find(zKey);
        // A rule without a filter applies to all types, so any earlier claim on the key conflicts.
        // Its mask 28 has bits 2, 3 and 4 set, so a later rule for the key with filter 2, 3 or 4
        // conflicts too.
        if (iFilter == 0) {
            if (it != m_mapTarget.end())
                return true;
            m_mapTarget.emplace(zKey, ST_UNFILTERED_MASK);
            return false;
        }
        // Filter 3 gives 8 and filter 4 gives 16; both can claim one key, leaving the mask 24, but
        // a second rule with filter 3 finds its bit set. The remainder keeps the shift below 32,
        // beyond which it would be undefined.
        const uint32_t uBit = 1u << (static_cast<uint32_t>(iFilter) % 32u);
        if (it == m_mapTarget.end()) {
            m_mapTarget.emplace(zKey, uBit);
            return false;
        }
        if ((it->second & uBit) != 0)
            return true;
        it->second |= uBit;
        return false;
    });
}

// Of two rules with the same target for the same type, the one added first wins; the later one is
// reported by its rule number, not stored, and false is returned. The order of adding is also the
// order in which the rules are applied.
bool KfiAttributeConverter::AddAttributeEditRule(const KfiAttributeEditRulePtr& pzRule)
{
    return KXU_GUARD("KfiAttributeConverter::AddAttributeEditRule", [&] {
        if (pzRule.IsNull())
            st_Raise("!pzRule.IsNull()", __LINE__);
        for (const AttributeKey& zKey : pzRule->GetTargetKeys()) {
            if (IsConflictingTarget(zKey, pzRule->GetFilter())) {
                KfiAttrEditUtil::SetWarningOfInvalidRule(m_pzError, pzRule->GetRuleNumber(),
                                                         "Another rule has same target key", true,
                                                         KFI_AE_WARN_SAME_TARGET);
                return false;
            }
        }
        m_vecRule.push_back(pzRule);
        return true;
    });
}

void KfiAttributeConverter::Convert()
{
    KXU_GUARD("KfiAttributeConverter::Convert", [&] {
        // Without rules the model is not touched, so no session or occurrence tree is needed.
        if (m_vecRule.empty())
            return;
        mox::KxmModelSession* pzSession = nullptr;
        if (q3_GetModel(ax_GetModel(), &pzSession) != 0 || pzSession == nullptr)
            st_Raise("q3_GetModel", __LINE__);
        const KxmSmartPtr<mox::KxmOccTree> pzTree = pzSession->GetModel()->GetCurrentOccTree();
        if (pzTree.IsNull() || pzTree->GetRootOccurrence().IsNull())
            st_Raise("!pzRootOcc.IsNull()", __LINE__);
        // All components are gathered before the first one is changed, so the conversion does not
        // run in the middle of the visit.
        st_ComponentCollector zCollector;
        zCollector.Visit(pzTree->GetRootOccurrence());
        // Lives for one run and is shared by its components, which is how parts related to one
        // source attribute can end up related to one new attribute.
        CreatedAttributeSet zCreated;
        for (const auto& pzComp : zCollector.m_vecComponent)
            ConvertComponentAttribute(pzComp, &zCreated);
    });
}

// Converts one component in three steps: the rules fill the lists from a map of the present
// attributes, creations that cannot be made are taken out, then the rest is carried out. This
// method changes nothing on the component before all rules have been applied.
void KfiAttributeConverter::ConvertComponentAttribute(const KxmSmartPtr<KxmComponent>& pzComp,
                                                      CreatedAttributeSet* pzCreatedUserAttrMap)
{
    KXU_GUARD("KfiAttributeConverter::ConvertComponentAttribute", [&] {
        if (pzComp.IsNull())
            st_Raise("!pzComp.IsNull()", __LINE__);
        if (pzCreatedUserAttrMap == nullptr)
            st_Raise("pzCreatedUserAttrMap != 0", __LINE__);
        // A general component is matched against the rule filters as an assembly. Only the local
        // type changes: st_WhyNotCreatable asks the component again and still refuses a user
        // attribute on it.
        int32_t iType = pzComp->GetType();
        if (iType == KEL_COMPONENT_TYPE_GENERAL)
            iType = KEL_COMPONENT_TYPE_ASSEMBLY;
        std::string strName;
        if (iType == KEL_COMPONENT_TYPE_MODEL)
            strName = "model";
        else if (!pzComp->GetTextProperty(mox::KxmPropertyKey(ST_NAME_KEY), &strName))
            strName.clear();
        m_pzError->PrintStatus(("Converting attributes in \"" + strName + "\"").c_str());

        // Read once and handed to every rule, so a rule sees the attributes as they were before
        // the conversion, not what an earlier rule is about to create.
        attr_edit::AttributeMap zMap;
        CreateAttributeMap(pzComp, &zMap);
        attr_edit::KeyList vecDelete;
        attr_edit::CreationList vecCreate;
        // The source of each creation, so that a creation that cannot be
        // made keeps its source.
        std::vector<AttributeKey> vecCreateSource;
        for (const auto& pzRule : m_vecRule) {
            // Filter 0 fits every component type.
            if (pzRule->GetFilter() != 0 && pzRule->GetFilter() != iType)
                continue;
            pzRule->Apply(pzComp, zMap, &vecDelete, &vecCreate);
            const KfiCreationRule* pzCreation = dynamic_cast<const KfiCreationRule*>(pzRule.Get());
            // Keeps vecCreateSource parallel to vecCreate. If the rule grows the creations from 2
            // to 3, entry 2 gets this rule's source and the first two keep theirs. This relies on
            // Apply adding at the end only. Rules that are not creation rules give an empty key.
            vecCreateSource.resize(vecCreate.size(), pzCreation != nullptr ? pzCreation->GetSourceKey() : AttributeKey());
        }

        attr_edit::CreationList vecMade;
        for (size_t i = 0; i < vecCreate.size(); ++i) {
            const std::string strWhy = st_WhyNotCreatable(pzComp, vecCreate[i].first, vecCreate[i].second,
                                                          m_mapAllowedSystemKey);
            if (strWhy.empty()) {
                vecMade.push_back(vecCreate[i]);
                continue;
            }
            const AttributeKey& zSource = vecCreateSource[i];
            const std::string strMessage = "<\"" + zSource.GetKeyString() + "\" -> \"" +
                                           vecCreate[i].first.GetKeyString() + "\"> Not created (" + strWhy + "); \"" +
                                           zSource.GetKeyString() + "\" is kept";
            m_pzError->PrintLog(KFI_AE_WARN_NOT_CREATABLE, strMessage.c_str());
            // Takes the source out of the deletions, whichever rule put it there; otherwise the
            // value would be lost without its replacement having been made.
            vecDelete.erase(std::remove_if(vecDelete.begin(), vecDelete.end(),
                                           [&](const AttributeKey& z) { return z.IsSame(zSource); }),
                            vecDelete.end());
        }
        // Creations first, so that a failure leaves every source in place;
        // a key that is created is not deleted afterwards, which gives the
        // same result as deleting before creating.
        for (const auto& zPair : vecMade)
            st_CreateAttribute(pzComp, zPair.first, zPair.second, m_mapAllowedSystemKey, pzCreatedUserAttrMap);
        for (const AttributeKey& zKey : vecDelete) {
            // With one rule turning A into B and another B into A, both keys are in both lists.
            // Both are created from the values in the map and neither is deleted; without this
            // test both new attributes would be removed again.
            const bool bCreated = std::any_of(vecMade.begin(), vecMade.end(),
                                              [&](const auto& zPair) { return zPair.first.IsSame(zKey); });
            if (!bCreated)
                st_DeleteAttribute(pzComp, zKey);
        }
    });
}

// Reads the allowed system properties and all user attributes of the component into the map the
// rules work on. A system property the component lacks gets no entry, which differs from one with
// empty text.
void KfiAttributeConverter::CreateAttributeMap(const KxmSmartPtr<KxmComponent>& pzComp, attr_edit::AttributeMap* pzMap)
{
    KXU_GUARD("KfiAttributeConverter::CreateAttributeMap", [&] {
        if (pzComp.IsNull())
            st_Raise("!pzComp.IsNull()", __LINE__);
        if (pzMap == nullptr)
            st_Raise("pzMap != 0", __LINE__);
        for (const std::string& strKey : GetAllowedSystemKeySet()) {
            std::string strValue;
            if (pzComp->GetTextProperty(mox::KxmPropertyKey(strKey.c_str()), &strValue))
                pzMap->emplace(AttributeKey(strKey, attr_edit::KEY_KIND_SYSTEM),
                               AttributeContents(strValue.c_str(), 0, nullptr, -1));
        }
        std::vector<KxmSmartPtr<KxmAttribute>> vecUser;
        try {
            vecUser = st_CheckUserAttribute(nullptr, pzComp);
        } catch (...) {
            st_Raise("st_CheckUserAttribute", __LINE__);
        }
        for (const auto& pzAttr : vecUser) {
            st_UserData z;
            st_ReadUserData(pzAttr, true, &z);
            // The element id serves as source index. Components related to the same attribute thus
            // read the same index, which marks their creations as shareable in st_CreateAttribute.
            pzMap->emplace(AttributeKey(z.strKey, attr_edit::KEY_KIND_USER),
                           AttributeContents(z.acValue, z.iType, z.acSubtype, pzAttr->GetElementId()));
        }
    });
}
