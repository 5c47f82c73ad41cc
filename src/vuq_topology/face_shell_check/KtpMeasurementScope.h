// A measurement between two undo steps: the UV curves, face meshes and
// cached surface forms that it makes are working data, not an edit, so
// while no change is open in the undo history they are made without being
// recorded, and the vertex-surface gap marks that appear on the way are
// taken off again when the outermost scope ends. Inside an open step the
// measurement is recorded with the step, as any change is.
#ifndef KTP_MEASUREMENT_SCOPE_H
#define KTP_MEASUREMENT_SCOPE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <memory>
#include <set>
#include <utility>

namespace mox {
class KxmUndoRecordingPause;
}

class KtpMeasurementScope {
public:
    // The element is a face, shell, volume or body; its body is the one
    // whose new marks go. Nothing here fails the measurement.
    explicit KtpMeasurementScope(AX_ELEMENT* pzElement);
    ~KtpMeasurementScope();
    KtpMeasurementScope(const KtpMeasurementScope&) = delete;
    KtpMeasurementScope& operator=(const KtpMeasurementScope&) = delete;

private:
    bool m_bOutermost = false;
    AX_ELEMENT* m_pzBody = nullptr;
    // The marks found on entry, with their ids: a handle may be reused.
    std::set<std::pair<AX_ELEMENT*, int32_t>> m_setMarks;
    std::unique_ptr<mox::KxmUndoRecordingPause> m_pzPause;
};

#endif
