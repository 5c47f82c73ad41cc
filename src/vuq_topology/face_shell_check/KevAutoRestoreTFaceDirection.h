// Puts the directions of a list of face uses back when it goes out of
// scope, whatever the work in between did to them.
#ifndef KEV_AUTO_RESTORE_TFACE_DIRECTION_H
#define KEV_AUTO_RESTORE_TFACE_DIRECTION_H

#include "hdr/ax_ElementRecord.h"

class KevAutoRestoreTFaceDirection {
public:
    enum Status { INITIAL, SAVED, RESTORED };

    KevAutoRestoreTFaceDirection() = default;
    KevAutoRestoreTFaceDirection(const KevAutoRestoreTFaceDirection&) = delete;
    KevAutoRestoreTFaceDirection& operator=(const KevAutoRestoreTFaceDirection&) = delete;
    // Writes the saved directions back (when saved) and frees the arrays.
    virtual ~KevAutoRestoreTFaceDirection();

    // Once, from the initial state ("m_eStatus == INITIAL"); raises "iRcF ==
    // 0" when the arrays cannot be had or a direction cannot be read.
    void Save(int nTFace, AX_ELEMENT* const* apzTFace);
    Status GetStatus() const { return m_eStatus; }

private:
    Status m_eStatus = INITIAL;
    int m_nTFace = 0;
    AX_ELEMENT** m_apzTFace = nullptr;
    int* m_aiDirection = nullptr;
};

#endif
