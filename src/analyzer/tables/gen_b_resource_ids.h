#pragma once
// Resource ids of the generation-B analyzer model, by the names the rows use
// (a point in a name becomes an underscore). An id is the position of its name
// in the generation-B name table; only the generation-B row files include this
// header, so the short names stay among them.

#include <cstdint>

enum GenBResourceId : int32_t {
    // Functional units, in the analyzer's own order.
    PEU = 0, BRU = 1, VAU = 2, SAU = 3, IAU = 4, LSU0 = 5, LSU1 = 6, CMU = 7,
    // 8-39 are the integer registers and 40-551 the vector byte lanes; rows
    // reach them only through operand-relative usages.
    NO_VAU = 552,
    SHARED_RESOURCE_0 = 553,
    SHARED_RESOURCE_1_A = 554, SHARED_RESOURCE_1_B, SHARED_RESOURCE_1_C, SHARED_RESOURCE_1_D,
    SHARED_RESOURCE_2_A = 558, SHARED_RESOURCE_2_B, SHARED_RESOURCE_2_C, SHARED_RESOURCE_2_D,
    SHARED_RESOURCE_3_A = 562, SHARED_RESOURCE_3_B,
    IRFrp0 = 564, IRFrp1, IRFrp2, IRFrp3, IRFrp4, IRFrp5, IRFrp6, IRFrp7, IRFrp8, IRFrp9, IRFrp10, IRFrp11,
    IRFwp0 = 576, IRFwp1, IRFwp2, IRFwp3, IRFwp4, IRFwp5,
    VRFrp0 = 582, VRFrp1, VRFrp2, VRFrp3, VRFrp4, VRFrp5,
    VRFwp0 = 588, VRFwp1, VRFwp2, VRFwp3, VRFwp4, VRFwp5,
    mem = 594,
    dcu = 595,
    B_IP_0 = 596, B_LBEG, B_LEND, B_MREPS,
    B_STATE_MLOOP = 600, B_STATE_MLINF, B_STATE_SLOOP, B_STATE_SLINF,
    B_RFB = 604, B_RFB_BASE, B_RFB_RMOD,
    V_ACC00 = 607, V_ACC01, V_ACC02, V_ACC03,
    V_ACC10 = 611, V_ACC11, V_ACC12, V_ACC13,
    I_AE = 615, F_AE,
    CCR_IAU = 617,
    CCR_SAU0 = 618, CCR_SAU1, CCR_SAU2, CCR_SAU3,
    CCR_CMU0 = 622, CCR_CMU1, CCR_CMU2, CCR_CMU3, CCR_CMU4, CCR_CMU5, CCR_CMU6, CCR_CMU7,
    CCR_CMU8, CCR_CMU9, CCR_CMU10, CCR_CMU11, CCR_CMU12, CCR_CMU13, CCR_CMU14, CCR_CMU15,
    B_SREPS = 638,
    S_ACC0 = 639, S_ACC1,
    C_STATE_ICI = 641, C_STATE_SCI,
    C_STATE_VCI_0 = 643, C_STATE_VCI_1, C_STATE_VCI_2, C_STATE_VCI_3,
    ISR_STAT = 647, ISR_RA, ISR_SA,
    P_CFG = 650, P_SVID, P_VERS, P_GPI, P_GPR,
};

static_assert(CCR_CMU15 == 637 && P_GPR == 654 && VRFwp5 == 593 && C_STATE_VCI_3 == 646,
              "generation-B resource ids follow the name table");
