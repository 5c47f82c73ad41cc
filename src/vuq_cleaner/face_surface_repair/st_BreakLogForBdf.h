// The line a surface break leaves for destination CAD id 147:
//   LogForBDF,<event>,<top function>,<log id of the first face>,x,y,z
// with the first sample point of that face. The fields are read before the
// break, when the face is still whole; each one that cannot be read is
// logged and left empty (0 for the point). Other destinations get nothing.
#ifndef ST_BREAK_LOG_FOR_BDF_H
#define ST_BREAK_LOG_FOR_BDF_H

#include "hdr/ax_ElementRecord.h"

#include <string>

class StBreakLogForBdf {
public:
    StBreakLogForBdf(const char* acCaller, AX_ELEMENT* pzTSur);
    // The success event when bBroken, else the failure event.
    void Write(bool bBroken, const char* acBrokenEvent, const char* acFailedEvent) const;

private:
    bool m_bOn = false;
    std::string m_strTop;
    std::string m_strId;
    double m_adPoint[3] = {0.0, 0.0, 0.0};
};

#endif
