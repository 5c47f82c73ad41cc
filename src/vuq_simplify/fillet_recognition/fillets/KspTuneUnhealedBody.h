// Healing ("tuning") a body whose fillet or chamfer faces are recognised,
// keeping the recognition consistent: the feature faces are remembered
// before the healing and those that lost their feature attribute are
// examined again after it. The current body, both switch arrays, the
// tolerances and the model's healing count are back as they were when the
// object ends.
#ifndef KSP_TUNE_UNHEALED_BODY_H
#define KSP_TUNE_UNHEALED_BODY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/element_access/body_model/KacRollbackCurrentBody.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_env/list_types/KevAutoRestore.h"

#include <cstdint>
#include <vector>

namespace vuq {

class KspTuneBody {
public:
    // Makes the body current (throws when it cannot) and saves the
    // switches, the original switches, the tolerances and the healing
    // count. With bSkipWhenHealed, a model already healed is left alone.
    KspTuneBody(AX_ELEMENT* pzBody, bool bSkipWhenHealed);
    virtual ~KspTuneBody();
    KspTuneBody(const KspTuneBody&) = delete;
    KspTuneBody& operator=(const KspTuneBody&) = delete;

    // Remembers the feature faces; 0 or 99.
    virtual int StoreFeatureFace() = 0;
    // The settings of the healing; 0 or 99.
    virtual int DoPreProcess();
    // Examines the remembered faces that lost their feature; 0 or 99.
    virtual int RecheckFeatureFace() = 0;

    // Store, prepare, heal, recheck. 0; 99 when a step failed (logged under
    // "KspTuneUnhealedBody::Execute"), also for a failed store, preparation
    // or recheck, so that an interruption or a lost feature is not taken for
    // success.
    int Execute();

protected:
    AX_ELEMENT* Body() const { return m_pzBody; }
    // Keeps the faces as the stored feature faces (a temporary element
    // group; none for no face). 0 or 99.
    int KeepFeatureFaces(const std::vector<AX_ELEMENT*>& vpzFace);
    // The stored feature faces that are still there.
    std::vector<AX_ELEMENT*> StoredFeatureFaces() const;

private:
    // Both switch arrays, written back when it ends.
    class SwitchSnapshot {
    public:
        SwitchSnapshot();
        ~SwitchSnapshot();
        SwitchSnapshot(const SwitchSnapshot&) = delete;
        SwitchSnapshot& operator=(const SwitchSnapshot&) = delete;

    private:
        std::vector<int> m_viSwitch;
        std::vector<int> m_viOrgSwitch;
    };

    AX_ELEMENT* m_pzBody;
    bool m_bSkipWhenHealed;
    KacRollbackCurrentBody m_zCurrentBody;
    SwitchSnapshot m_zSwitches;
    KevAutoRestoreTolerance m_zTolerance;
    KelAutoTempElement m_zStoredFaces;
    int32_t m_nSavedHealed = 0;
};

class KspTuneUnhealedBody4Fillet : public KspTuneBody {
public:
    KspTuneUnhealedBody4Fillet(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol,
                               bool bResetSwitches);
    int StoreFeatureFace() override;
    int DoPreProcess() override;
    int RecheckFeatureFace() override;

private:
    double m_dTol;
    double m_dMaxRadius;
    double m_dAngleTol;
    bool m_bResetSwitches;
};

class KspTuneUnhealedBody4Chamfer : public KspTuneBody {
public:
    KspTuneUnhealedBody4Chamfer(AX_ELEMENT* pzBody, int iOption, const double adWidthLimit[2],
                                const double adAngleLimit[3], const double adLengthLimit[3]);
    int StoreFeatureFace() override;
    int DoPreProcess() override;
    int RecheckFeatureFace() override;

private:
    int m_iOption;
    double m_adWidthLimit[2];
    double m_adAngleLimit[3];
    double m_adLengthLimit[3];
};

} // namespace vuq

#endif
