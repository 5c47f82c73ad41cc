// The hatching patterns of one model, by id. Ids come from a counter that
// is archived with the container, so an id is never handed out twice.
#ifndef KXM_HATCHING_PATTERN_CONTAINER_H
#define KXM_HATCHING_PATTERN_CONTAINER_H

#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/scope/KxmHatchingPattern.h"
#include "mox_model/scope/KxmPointerSymbolTable.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace mox {

class KxmArchive;
class KxmModelSession;
class KxmObject;

class KxmHatchingPatternContainer {
public:
    // A free-standing container: its patterns have no session and are not valid.
    KxmHatchingPatternContainer();
    explicit KxmHatchingPatternContainer(const KxmSmartPtr<KxmObject>& pzOwner);
    // For an owner that embeds the container: no counted reference is taken,
    // so it can be made inside the owner's constructor.
    explicit KxmHatchingPatternContainer(KxmObject* pOwner);
    KxmHatchingPatternContainer(const KxmHatchingPatternContainer&) = delete;
    KxmHatchingPatternContainer& operator=(const KxmHatchingPatternContainer&) = delete;
    // Releases every pattern.
    virtual ~KxmHatchingPatternContainer();

    // The owner's session, null without owner.
    KxmModelSession* GetModelSession() const;
    KxmObject* GetOwner() const { return m_pOwner; }
    int32_t GetLastId() const { return m_iLastId; }

    // A new pattern under the next id.
    KxmHatchingPatternPtr CreatePattern(const std::string& strName);
    // A new pattern with the source's name and sub-patterns.
    KxmHatchingPatternPtr CopyPattern(const KxmHatchingPatternPtr& pzSource);
    // Searches in ascending id; names compared in the current mode.
    KxmHatchingPatternPtr Find(const std::string& strName) const;
    std::vector<KxmHatchingPatternPtr>& FindAll(std::vector<KxmHatchingPatternPtr>& vzFound,
                                                const std::string& strName) const;
    // The first pattern with the same name for which IsSamePattern holds.
    KxmHatchingPatternPtr FindSamePattern(const KxmHatchingPatternPtr& pzPattern) const;
    KxmHatchingPatternPtr GetHatchingPatternById(int32_t iId) const;
    // Without vector: the count. Otherwise the vector gets all patterns.
    int64_t GetAllHatchingPattern(std::vector<KxmHatchingPatternPtr>* pvzPatterns) const;
    // Removes the entry under the pattern's id; the pattern becomes invalid.
    void RemoveHatchingPatternFromMap(const KxmHatchingPatternPtr& pzHatchingPattern);

    // Storing writes the container record, loading reads it.
    void Serialize(KxmArchive& ar);
    // Reads past a container record; the container stays as it is.
    void DeserializeWithoutRestore(KxmArchive& ar);
    // Only the patterns' symbols. Reading needs the table that says how many.
    void SerializeAsSymbol(KxmArchive& ar, const KxmPointerSymbolTablePtr& pzSymbolTable);
    // A new table from every pattern's symbol to its id, resolved against
    // the session's model; needs the owner's session.
    void MakeHatchingPatternSymbolMapper(KxmPointerSymbolTablePtr& pzSymbolTable) const;

    friend KxmArchive& operator<<(KxmArchive& ar, const KxmHatchingPatternContainer& container);
    friend KxmArchive& operator>>(KxmArchive& ar, KxmHatchingPatternContainer& container);

private:
    void RemoveAll();

    int32_t m_iLastId;
    std::map<int32_t, KxmHatchingPatternPtr> m_mapPatterns;
    KxmObject* m_pOwner; // not counted
};

} // namespace mox

#endif
