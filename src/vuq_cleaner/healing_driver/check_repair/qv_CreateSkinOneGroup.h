// The skin-group step over the model: every loaded body of the current
// model puts all its unplaced faces into one volume.
#ifndef QV_CREATE_SKIN_ONE_GROUP_H
#define QV_CREATE_SKIN_ONE_GROUP_H

// qv_CreateSkinOneGroupInBody(body, 1) on every loaded body, a failing body
// logged. 0; 12 when the walk fails.
int qv_CreateSkinOneGroup();

#endif
