// Connector relations (type 30012): the link between one end of a fillet
// intersection curve and a connector. A relation stores only its end
// ("$StartOrEnd": 1 start, 2 end); the curve holds it in
// "$StartConnectorRel" or "$EndConnectorRel", the connector in
// "$Relation". 0 on success, 99 when an exception arrives.
#ifndef SP_HANDLE_FILLET_INT_CRV_CONNECTOR_REL_H
#define SP_HANDLE_FILLET_INT_CRV_CONNECTOR_REL_H

namespace mox {
class KxmAttribute;
}

enum : int {
    SP_INT_CRV_END_START = 1,
    SP_INT_CRV_END_END = 2,
};

// Ties the end (1 start, any other value the end) of the curve to the
// connector, under the curve's owner. An end that has a relation already
// is refused ("iNumExistingRel == 0", 99) before anything is made.
int sp_CreateFilletIntCrvConnectorRel(mox::KxmAttribute* pzIntCrv, int iStartOrEnd, mox::KxmAttribute* pzCon,
                                      mox::KxmAttribute** ppzRel);
// Each output optional: the connector, the end, the curve.
// 11 a related-attribute look-up failed; 12 "$StartOrEnd" absent.
int sp_GetFilletIntCrvConnectorRelInfo(mox::KxmAttribute* pzRel, mox::KxmAttribute** ppzCon, int* piStartOrEnd,
                                       mox::KxmAttribute** ppzIntCrv);

#endif
