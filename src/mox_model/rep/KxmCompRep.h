// One representation of a component's shape, a B-rep ("brep") or a polygon
// representation ("PolygonRep"). Its content lives in its own comp-rep
// scope, made on first use; it may in addition carry a body of the geometry
// kernel, which it reaches only through a table of body operations. A
// representation can give its content up to a temporary file and load it
// back (through KxmCompRepUnloadedData).
#ifndef KXM_COMP_REP_H
#define KXM_COMP_REP_H

#include "mox_model/brep/KxmDefaultRUHObserver.h"
#include "mox_model/brep/KxmRUH1To1.h"
#include "mox_model/brep/KxmRUH1ToN.h"
#include "mox_model/brep/KxmReadableRUH1ToN.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRepScopeRUH.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmElementAliasRUH.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mox {

class KxmArchive;
class KxmAttribute;
class KxmComponent;
class KxmCompRepEquality;
class KxmCompRepScope;
class KxmCompRepScopeSerializer;
class KxmCompRepUnloadedData;
class KxmCompRepUnloadedDataFactory;
class KxmElement;
class KxmElementMap;
class KxmObjectHeaderEx;
class KxmOccTree;
class KxmOccurrence;

class KxmCompRep : public KxmElementOwner {
    KXM_DECLARE_DYNCREATE(KxmCompRep)

    enum CompRepType : int32_t { UNKNOWN_TYPE = -1, BREP_TYPE = 0, POLYGON_REP_TYPE = 1 };

    // What the geometry kernel does with the body it keeps for a
    // representation. Used only while both body and table are set.
    class BodyOperation {
    public:
        virtual ~BodyOperation() = default;
        virtual void DeleteBody(void* pBody) = 0;
        virtual void CopyBodyAllElements(void* pSourceBody, void* pTargetBody, KxmElementMap* pzMap) = 0;
        // A new representation of the same kind with a body of its own; the
        // two further arguments are the caller's and passed through.
        virtual void CreateCompRep(KxmSmartPtr<KxmCompRep>& pzResult, void* pPassThrough1,
                                   void* pPassThrough2) = 0;
        virtual void AddElementToIndexTable(void* pBody, const KxmSmartPtr<KxmElement>& pzElement) = 0;
        virtual void ClearBodyQox2Elements(void* pBody) = 0;
        virtual void ReadBodyDataFromOriginalQox(void* pBody) = 0;
        virtual void ResetBodyElements(void* pBody) = 0;
        virtual void SetBodyLoadOn(void* pBody) = 0;
        virtual void ClearAllElementForUnloading(void* pBody, KxmCompRepUnloadedData* pzData) = 0;
        virtual bool IsLoaded(void* pBody) = 0;
        virtual void LoadBodyData(void* pBody) = 0;
        virtual void SaveBodyToTemporaryFile(void* pBody) = 0;
        virtual void SetBodyQox3CompRep(void* pBody, const KxmSmartPtr<KxmCompRep>& pzCompRep) = 0;
        virtual void OnPostLoadCompRep(const KxmSmartPtr<KxmCompRep>& pzCompRep) = 0;
        virtual void TransformBodyEntities(void* pBody, double dZeroTol, const double* adTransform) = 0;
    };

    // What a clone copies beyond the content; the caller's record.
    struct CloningPolicy {
        // Element references to the representation get twins that refer to the clone.
        bool m_bCopyElementReference = false;
    };

    // ---- Relation ends ----
    // Membership in the component scope's representation ring (which holds
    // the representation).
    typedef KxmComponentScope::CompRepMemberRUH OwnerScopeRUH;
    // Membership in an equality group; each member holds the group.
    typedef KxmRUH1ToN<KxmCompRepEquality, KxmCompRep, KxmDefaultRUHObserver, KXM_RUH_USING> EqualityRing;
    typedef EqualityRing::Member EqualityRUH;
    // The occurrences showing the representation, without references; an
    // occurrence's end is UsedCompRepRUH.
    typedef KxmRUH1ToN<KxmCompRep, KxmOccurrence, KxmDefaultRUHObserver, KXM_RUH_NO_REFERENCE> UsingOccurrenceRing;
    typedef UsingOccurrenceRing::Member UsedCompRepRUH;
    // The representation holds its scope; the scope's end is KxmCompRepScopeCompRepRUH.
    typedef KxmCompRepChildScopeRUH ChildScopeRUH;

    // Type unknown, no scope, no body, loaded.
    KxmCompRep();
    // Frees the unloaded data, releases the scope, lets the occurrences go,
    // then leaves the equality group and the component scope.
    ~KxmCompRep() override;

    // ---- Overrides ----
    // Element contents, then the type.
    void SerializeContents(KxmArchive& ar) override;
    void SerializeRelations(KxmArchive& ar) override;
    // A representation read without element id takes the component scope's next one.
    void OnPostSerialize(KxmArchive& ar) override;
    // Undo keeps the unloaded data across the re-creation of the object.
    void TakeStoreDataFrom(KxmObject* pPreviousObject) override;
    StoreData* CreateStoreData() override;
    void RestoreStoreData(StoreData* pData) override;
    // The component scope, null when none.
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
    // Empties the scope, deletes the body, leaves group and component scope;
    // an unloaded representation also forgets its ids.
    void OnDeleteElement() override;
    // With a body, the attribute is also entered in the body's index table.
    KxmSmartPtr<KxmAttribute> CreateAttribute() override;
    KxmSmartPtr<KxmElementOwnerScope> OnGetChildScope() override;
    // False while unloaded.
    bool IsAliasLoaded() const override;

    // ---- Type ----
    int32_t GetCompRepType() const { return m_eCompRepType; }
    // "brep", "PolygonRep" or "".
    std::string GetCompRepTypeName() const;
    // Case-sensitive; any other text gives UNKNOWN_TYPE.
    void SetCompRepTypeName(std::string strTypeName);

    // ---- Scope ----
    // Loads an unloaded representation first while the session loads on
    // demand; makes the scope when there is none. Never null.
    KxmSmartPtr<KxmCompRepScope> GetCompRepScope();
    // Deletes the scope's content and lets the scope go; never loads.
    void ClearScope();
    // Null when not in a component scope.
    KxmSmartPtr<KxmComponent> GetOwnerComponent() const;
    // Null when no occurrence uses the representation.
    KxmSmartPtr<KxmOccurrence> GetFirstUsingOccurrence();
    // The alias list of the child scope.
    KxmReadableRUH1ToN<KxmAliasListRUH> GetElementAliasList();

    // ---- Equal representations (one component's) ----
    void AddEqualCompRep(const KxmSmartPtr<KxmCompRep>& pzSubRep);
    KxmSmartPtr<KxmCompRepEquality> GetCompRepEquality() const;
    // The others of the group, in group order; the vector is cleared first.
    int32_t GetAllEqualCompRep(std::vector<KxmSmartPtr<KxmCompRep>>* pvecEqualRep);
    // The others leave the group; those no occurrence uses are deleted.
    void CleanAllEqualCompRep();
    // The first non-nominal B-rep and polygon representation among the
    // equal ones, then this one.
    void GetMainCompRep(KxmSmartPtr<KxmCompRep>* ppzBrep, KxmSmartPtr<KxmCompRep>* ppzPolygon);

    // ---- Rough scale (bounding box and element counts as properties) ----
    void AttachRoughScaleProperty();
    // adBox: minimum then maximum. False when a value is missing or both counts are 0.
    bool GetRoughScaleProperty(double* adBox, int32_t* pnBrep, int32_t* pnPoly);

    // ---- "$PreprocessedFlags" ----
    bool GetPreprocessedFlag(int32_t iMask) const;
    void SetPreprocessedFlag(bool bOn, int32_t iMask);

    // ---- Body of the geometry kernel ----
    // The table is not owned.
    void SetBodyForVuqInternalUse(void* pBody, BodyOperation* pzBodyOperation);
    void* GetBodyForVuqInternalUse() const { return m_pBody; }
    BodyOperation* GetBodyOperationForVuqInternalUse() const { return m_pzBodyOperation; }

    // ---- Archive of the scope ----
    bool IsScopeRestoredFromArchive() const { return m_bScopeRestoredFromArchive != 0; }
    // The headers of the elements with persistent ids last written with the
    // scope; filled by the scope serializer, not counted.
    std::vector<KxmObjectHeaderEx*>* GetPersistIdHeaderListForMoxInternalUse() { return &m_vzPersistIdHeader; }
    // Set by the scope serializer when that list names every id it wrote.
    void SetPersistIdHeadersCompleteForMoxInternalUse(bool bComplete) { m_bPersistIdHeadersComplete = bComplete ? 1 : 0; }

    // ---- Scope archive ----
    // Storing hands the representation and its scope to the serializer;
    // loading makes the scope the serializer reads this representation's.
    void SerializeScopeForMoxInternalUse(KxmCompRepScopeSerializer& zSerializer, KxmArchive& ar);

    // ---- Unloading and loading ----
    // Nothing when unloaded already; the factory's data saves the content.
    void UnloadToTemporaryFile(KxmCompRepUnloadedDataFactory* pzFactory);
    // The data already holds the content; the holder ends empty, also on failure.
    void UnloadByUsingExistingDataForVuqInternalUse(std::unique_ptr<KxmCompRepUnloadedData>& pzExistingData);
    // The pre-unload step of representations without a body.
    void PrepareUnloading();
    // The used data goes to the holder when given, else is deleted.
    void LoadTemporaryFile(std::unique_ptr<KxmCompRepUnloadedData>* ppzUsedData);
    // A loaded representation first gets data from the factory.
    void LoadTemporaryFileWithFactory(KxmCompRepUnloadedDataFactory* pzFactory,
                                      std::unique_ptr<KxmCompRepUnloadedData>* ppzUsedData);
    // The post-load step of representations without a body.
    void PostProcessOfLoading();
    // Keeps data after a load (previous kept data is deleted).
    void StoreBrepDataAfterLoading(std::unique_ptr<KxmCompRepUnloadedData>& pzData);
    // The unloaded data, else the kept data; owned by the representation.
    KxmCompRepUnloadedData* GetUnloadedBrepDataForVuqInternalUse();
    // Must be loaded; deletes the kept data.
    void ClearUnloadedBrepData();
    // Keeps the temporary file of the current unloaded data.
    void ConfigureNotToDeleteUnloadedBrepData();
    bool IsLoadedInVuq();
    bool IsLoaded() const { return m_pzUnloadedData == nullptr; }
    bool IsLoading() const { return m_bLoading != 0; }

    // ---- Copies, merges, moves and transformation ----
    // These work on loaded content: an unloaded representation is loaded
    // where its elements are needed; clone and transform unload it again.
    // A new representation of this one's type (with a body, the body's
    // kind), in no scope. The arguments only pass through to the body table.
    KxmSmartPtr<KxmCompRep> CreateSameTypeCompRep(const void* pPassThrough1, const void* pPassThrough2);
    // A copy in pzNewOwner's scope; pmapAliasId, when given, receives old
    // alias index -> alias index of the copy for the referred aliases.
    KxmSmartPtr<KxmCompRep> CreateClone(const KxmSmartPtr<KxmComponent>& pzNewOwner,
                                        const CloningPolicy* pzCloningPolicy,
                                        KxmComponentScope::ReferredIdMap* pmapAliasId);
    // A copy in pzNewOwner's scope together with a copy of the tree whose
    // root occurrence uses this representation; the new tree goes to
    // *ppzNewTree when given.
    KxmSmartPtr<KxmCompRep> CreateCloneIntoComponent(const KxmSmartPtr<KxmOccTree>& pzOrgTree,
                                                     const KxmSmartPtr<KxmComponent>& pzNewOwner,
                                                     KxmSmartPtr<KxmOccTree>* ppzNewTree);
    // Attributes and elements of pzSource are copied in; the map (may be
    // null) receives source -> copy.
    void CopyElementsInCompRepFrom(const KxmSmartPtr<KxmCompRep>& pzSource, KxmElementMap* pzElementMap);
    // Takes over the other's content, attribute uses and properties and
    // deletes it; the caller's pointer ends null once the other is deleted.
    void MergeCompRepWith(KxmSmartPtr<KxmCompRep>* ppzRepToBeDeleted);
    // The other's element-owner content, and for B-rep and polygon
    // representations its child elements, move here.
    void MoveElementsInCompRepFrom(KxmSmartPtr<KxmCompRep>* ppzOtherCompRep);
    // This scope's content is deleted and the other's scope becomes this one's.
    void MoveCompRepScopeFrom(KxmSmartPtr<KxmCompRep> pzOtherCompRep);
    // The B-rep child elements move to pzTarget, which may be of another
    // session; pvecObjects (may be null) receives the moved objects that are
    // still referenced.
    void MoveCompRepBrepElement(const KxmSmartPtr<KxmCompRep>& pzTarget,
                                std::vector<KxmSmartPtr<KxmObject>>* pvecObjects);
    // Scopes, bodies and unloaded data change places; same session and type.
    void SwapCompRepContents(KxmSmartPtr<KxmCompRep> pzTargetCompRep);
    // adTransform: 16 doubles of a 4 x 4 matrix.
    void TransformCompRep(double dZeroTol, const double* adTransform);
    // Leaves the owner component's scope.
    void DetachFromOwnerComponent();

    // ---- Relation ends for the neighbouring classes ----
    OwnerScopeRUH& GetOwnerScopeRUHForMoxInternalUse() { return m_ruhOwnerScope; }
    EqualityRUH& GetEqualityRUHForMoxInternalUse() { return m_ruhEquality; }
    UsingOccurrenceRing& GetUsingOccurrenceRUHForMoxInternalUse() { return m_ruhUsingOccurrences; }
    const UsingOccurrenceRing& GetUsingOccurrenceRUHForMoxInternalUse() const { return m_ruhUsingOccurrences; }
    ChildScopeRUH& GetChildScopeRUHForMoxInternalUse() { return m_zChildScopeRUH; }
    bool HasCompRepScope() const { return m_zChildScopeRUH.IsPaired(); }

private:
    bool HasBody() const { return m_pBody != nullptr && m_pzBodyOperation != nullptr; }
    // Loads on demand when the session asks for it (step 1 of GetCompRepScope).
    void LoadOnDemand();
    // The headers of the loaded elements that carry these ids, for an
    // unload that reuses the file they came from.
    void GatherPersistIdHeaders(const std::vector<std::array<uint8_t, 16>>& vIds);
    // bIdsComplete: the data's file was just written from this content and
    // the header list names every id in it.
    void UnloadWithData(std::unique_ptr<KxmCompRepUnloadedData>& pzExistingData, bool bIdsComplete);
    // The copy of CreateClone once the content is loaded.
    KxmSmartPtr<KxmCompRep> CreateCloneOfLoadedContent(const KxmSmartPtr<KxmComponent>& pzNewOwner,
                                                       const CloningPolicy* pzCloningPolicy,
                                                       KxmComponentScope::ReferredIdMap* pmapAliasId);

    OwnerScopeRUH m_ruhOwnerScope;
    EqualityRUH m_ruhEquality;
    UsingOccurrenceRing m_ruhUsingOccurrences;
    ChildScopeRUH m_zChildScopeRUH;
    int32_t m_eCompRepType;
    void* m_pBody;
    BodyOperation* m_pzBodyOperation;
    std::unique_ptr<KxmCompRepUnloadedData> m_pzUnloadedData;
    std::unique_ptr<KxmCompRepUnloadedData> m_pzBrepDataAfterLoading;
    uint8_t m_bScopeRestoredFromArchive;
    std::vector<KxmObjectHeaderEx*> m_vzPersistIdHeader;
    uint8_t m_bPersistIdHeadersComplete;
    uint8_t m_bLoading;
};

using KxmCompRepPtr = KxmSmartPtr<KxmCompRep>;

} // namespace mox

#endif
