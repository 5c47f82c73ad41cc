// The property rule of the "Elem" entries of a B-rep comp rep: display
// values and the persistent id never go into the index; volumes keep
// their tolerances to themselves; files older than 3.1 get no layers and
// no plain-text volume names; files of exactly 3.1 or 3.2 carry the layer
// of an element's geometry on the element itself (its pair).
#ifndef KEL_WRITE_BREP_PROPERTY_COMPATIBILITY_RULE_H
#define KEL_WRITE_BREP_PROPERTY_COMPATIBILITY_RULE_H

#include "mox_utility/base/KutVersionInfo.h"
#include "vuq_qox3/xml/KelWritePropertyCompatibilityRule.h"

namespace vuq {

class KelWriteBrepPropertyCompatibilityRule : public KelWritePropertyCompatibilityRule {
public:
    explicit KelWriteBrepPropertyCompatibilityRule(const KutVersionInfo& zVersion) : m_zVersion(zVersion) {}

    // True when the value is not written ("pzObjectHeader" for an owner
    // without object header).
    bool HandleWriteProperty(const mox::KxmSmartPtr<mox::KxmElement>& pzOwner, const std::string& strKey,
                             const mox::KxmPropertyValue& zValue) override;
    // "$Layer" (integer) and "$LayerText" (text) of the pair, for versions
    // of exactly 3.1.0.0 or 3.2.0.0 only. "!pPairElem.IsNull()".
    void CollectExtraProperties(const mox::KxmSmartPtr<mox::KxmElement>& pzPairElem,
                                PropertyMap* pmapProperties) override;

    // Exactly 3.1.0.0 or 3.2.0.0: layers travel with the topology.
    static bool IsPairedVersion(const KutVersionInfo& zVersion);
    // True for what no version writes into the index for the owner: the
    // display values and the persistent id, a volume's tolerances. The
    // record text carries them, so they do not make an entry either.
    static bool IsNeverWritten(const mox::KxmSmartPtr<mox::KxmElement>& pzOwner, const std::string& strKey);

private:
    KutVersionInfo m_zVersion;
};

} // namespace vuq

#endif
