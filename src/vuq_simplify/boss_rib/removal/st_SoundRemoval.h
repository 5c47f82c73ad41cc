// What a removal of bosses and ribs takes back besides the model's undo:
// the volumes its extraction made (the census of its edge uses is
// SpEdgeUseCensus, the way back a KspUndoScope).
#ifndef ST_SOUND_REMOVAL_H
#define ST_SOUND_REMOVAL_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

// The volumes a scope adds to a body, deleted when the scope ends without
// Keep (an undo cannot take them back when their making went through a
// body of its own). A null body: nothing is watched.
class st_NewVolumes {
public:
    st_NewVolumes(AX_ELEMENT* pzBody, const char* acName);
    st_NewVolumes(const st_NewVolumes&) = delete;
    st_NewVolumes& operator=(const st_NewVolumes&) = delete;
    ~st_NewVolumes();
    void Keep() { m_pzBody = nullptr; }

private:
    AX_ELEMENT* m_pzBody;
    const char* m_acName;
    std::vector<AX_ELEMENT*> m_vBefore;
};

#endif
