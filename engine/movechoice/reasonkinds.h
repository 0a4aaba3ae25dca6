// The reason kinds: what each kind of move reason is worth by itself and
// how the lookahead and the explanations treat it.
//
// One row per kind 0..215, indexed by the kind number. A row's base value
// and candidate value are added to every reason of the kind; the base value
// is the only part the lookahead counts again when it re-scores a move. The
// status threshold is the highest status code of the group concerned for
// which the lookahead's re-check keeps the reason (25: any status, and the
// colour and tactical tests of the re-check are skipped too). "spare" rows
// are kinds no proposer adds; they keep their values so that the numbers of
// the named kinds never move. The explanation of kind k is line k of page
// REASONTEXTPAGE of the message file.
//
// Constant data: any thread may read it.
#pragma once

#include <cstdint>

namespace movechoice {

inline constexpr int REASONKINDS = 216;
inline constexpr int REASONTEXTPAGE = 24;

// Flag bits of a kind.
inline constexpr uint16_t REASONATTACKS = 0x001;      // attacks the group at its reference point
inline constexpr uint16_t REASONDEFENDS = 0x002;      // defends the group at its reference point
inline constexpr uint16_t REASONPATTERN = 0x004;      // a pattern reason: only the largest per point counts
inline constexpr uint16_t REASONARMY = 0x008;         // refers to an army by its first stone
inline constexpr uint16_t REASONFOLLOWUP = 0x010;     // follow-up value class of the lookahead
inline constexpr uint16_t REASONRUNOUT = 0x020;       // holds only while the army's escape holds
inline constexpr uint16_t REASONSECONDCLASS = 0x040;  // second value class; names a group
inline constexpr uint16_t REASONMINUSREPLY = 0x080;   // the lookahead subtracts the reply's second class
inline constexpr uint16_t REASONJOSEKIMARK = 0x100;   // set on four joseki kinds; read by nothing
inline constexpr uint16_t REASONPATTERNHIDES = 0x200; // ignored in re-scoring beside a pattern reason
inline constexpr uint16_t REASONNAMESGROUP = 0x400;   // names a group in explanations
inline constexpr uint16_t REASONLARGESTONLY = 0x800;  // re-scoring counts only the largest such reason

struct reasonkind {
  int32_t base;         // counted by the move choice and the lookahead
  int32_t candidate;    // counted by the move choice only
  uint16_t threshold;   // highest status code of the group concerned
  uint16_t flags;
  const char* name;     // the kind's name below, "spare" for an unused row
};

// The names of the kinds that proposers add.
enum reasonkindname : int {
  OPENCORNER = 0,
  OPENFORMATION = 1,
  OPENBESIDEFOURFOUR = 2,
  OPENFACED = 3,
  OPENSIDEEMPTY = 4,
  OPENSIDEOPPONENT = 5,
  JOSEKI = 6,
  CORNERAPPROACHBIG = 7,
  CORNERAPPROACHSIDE = 8,
  SIDEENCLOSEFACING = 9,
  SIDEENCLOSE = 10,
  NOREASONLEFT = 15,
  CONTACTMOVE = 16,
  SAVEWEAKARMY = 17,
  EXTENDFROMSTRONG = 18,
  CONTACTBLOCK = 20,
  KOTHREAT = 22,
  SIDEEXTEND = 23,
  SIDECHECKEXTEND = 24,
  SIDESPLIT = 25,
  SIDEMIDDLE = 26,
  SIDEBIG = 27,
  BOUNDARYFAR = 28,
  SIDEFRAMEWORKSTOP = 29,
  FOLLOWUPEDGE = 33,
  VETOKO = 36,
  VETOOCCUPIED = 37,
  KILLMOVE = 38,
  PATTERNCAPTURE = 39,
  PATTERNSHAPEARMY = 40,
  KILLARMYUNREAD = 41,
  LIBERTYFILL = 42,
  CONTACTBADSHAPE = 43,
  CONTACTATARI = 44,
  CONTACTLIBERTY = 45,
  CONTACTHANE = 46,
  CONTACTEXTEND = 47,
  CONTACTPROTECT = 49,
  DOUBLEATARI = 51,
  CONTACTBEHIND = 53,
  SAVETACTICAL = 58,
  SAVETACTICALBONUS = 59,
  ATARIFILL = 61,
  CAPTUREARMY = 62,
  CAPTUREARMYBONUS = 63,
  LEARNEDOFTEN = 64,
  SAVETACTICALEYE = 67,
  CAPTURERESCUE = 68,
  SIDEMIDDLEEVEN = 71,
  SIDEMIDDLESHIFT = 72,
  SIDEATTACK = 73,
  KILLEDGE = 74,
  KOTHREATEYE = 75,
  LIBERTYSHORT = 77,
  LIBERTYEXTEND = 78,
  FOLLOWUPSAVE = 80,
  EXTENDFROMUNSETTLED = 82,
  EXTENDFROMWEAK = 83,
  SIDEATTACKUNSETTLED = 84,
  SIDEINVADE = 85,
  JOSEKIURGENT = 87,
  JOSEKICOMPLEX = 88,
  JOSEKIBAD = 89,
  FOLLOWUPDEAD = 90,
  JOSEKITYPE6 = 91,
  JOSEKIFOLLOWUP = 92,
  JOSEKITRICK = 93,
  LEARNEDMOVE = 94,
  FOLLOWUPWEAK = 95,
  RUNOUT = 99,
  CAPTURELAST = 100,
  CONNECTSHARED = 103,
  ILLEGALMOVE = 105,
  BOUNDARYBALANCE = 106,
  LEARNEDWINNING = 107,
  SIDESPLITBONUS = 109,
  SIDEINVADEDEEP = 110,
  JOSEKIANY = 111,
  INVADETHREETHREE = 112,
  JOSEKIFINISH = 113,
  SIDEFOURTHLINE = 114,
  LEARNEDLOSING = 115,
  CONTACTSHORT = 116,
  DEADLIBERTY = 118,
  EYEEDGE = 119,
  ESCAPEPOINT = 125,
  SIDEEXTENDWEAK = 128,
  SIDEEXTENDBONUS = 129,
  SIDEEXTENDTWO = 130,
  ARMYATTACK = 131,
  BEHINDTRY = 132,
  RUNOUTBEST = 133,
  CAPTUREDLIBERTY = 134,
  CONNECTNEAR = 135,
  ARMYCAPTURE = 136,
  CONTACTSTRONGSIDE = 137,
  SIDEPROBE = 139,
  CONNECTLINK = 140,
  OPENNOOPPONENT = 142,
  CORNERAPPROACH = 143,
  OPENBESIDEOWNFOURFOUR = 144,
  SIDEINVADEWEAK = 145,
  OPENSIDEOWNFOURFOUR = 146,
  FIRSTMOVE = 147,
  VETOJOSEKICORNER = 148,
  SHAPEEYE = 153,
  BOUNDARYOWN = 156,
  BOUNDARYENEMY = 157,
  JOSEKIPINCER = 160,
  PATTERNCLASS5 = 168,
  MAKEEYE = 174,
  ANSWERLASTMOVE = 175,
  SIDETHIRTEEN = 176,
  PATTERNCLASS0 = 177,
  PATTERNCUT = 178,
  PATTERNCUTGAIN = 179,
  PATTERNOPPONENT = 180,
  PATTERNCLASS2 = 181,
  PATTERNCLASS2ARMY = 182,
  PATTERNCLASS3 = 183,
  PATTERNCLASS3ARMY = 184,
  PATTERNCLASS4 = 185,
  PATTERNCLASS4ARMY = 186,
  KILLARMYUNKNOWN = 193,
  SIDEMIDDLEHIGH = 194,
  SAVEBYATTACK = 195,
  PATTERNCLASS4OWN = 196,
  PATTERNOWN = 197,
  SAVEARMY = 198,
  SAVEARMYKO = 199,
  SAVEARMYFAILS = 200,
  KILLARMY = 201,
  KILLARMYKO = 202,
  KILLARMYFAILS = 203,
  PATTERNCONNECT = 204,
  KILLARMYBONUS = 206,
  KILLARMYKOBONUS = 207,
  SAVEARMYBONUS = 208,
  SAVEARMYKOBONUS = 209,
  SAVEARMYUNKNOWN = 210,
  FIGHTCONNECT = 211,
  FOLLOWUPKILL = 214,
  FOLLOWUPLIVE = 215,
};

inline constexpr reasonkind reasonkinds[REASONKINDS] = {
    {0, 0, 7, 0x800, "OPENCORNER"},  // 0
    {0, 0, 7, 0, "OPENFORMATION"},  // 1
    {0, 0, 7, 0, "OPENBESIDEFOURFOUR"},  // 2
    {0, 0, 7, 0, "OPENFACED"},  // 3
    {0, 0, 7, 0, "OPENSIDEEMPTY"},  // 4
    {0, -50, 7, 0, "OPENSIDEOPPONENT"},  // 5
    {0, 300, 25, 0x900, "JOSEKI"},  // 6
    {0, 700, 7, 0, "CORNERAPPROACHBIG"},  // 7
    {0, 100, 15, 0, "CORNERAPPROACHSIDE"},  // 8
    {0, 200, 7, 0, "SIDEENCLOSEFACING"},  // 9
    {0, 300, 2055, 0, "SIDEENCLOSE"},  // 10
    {0, 100, 11, 0, "spare"},  // 11
    {0, 100, 18, 0, "spare"},  // 12
    {0, 200, 15, 0, "spare"},  // 13
    {200, 200, 18, 0, "spare"},  // 14
    {0, 0, 25, 0, "NOREASONLEFT"},  // 15
    {20, 0, 18, 0, "CONTACTMOVE"},  // 16
    {0, 0, 18, 0x002, "SAVEWEAKARMY"},  // 17
    {0, 0, 7, 0x800, "EXTENDFROMSTRONG"},  // 18
    {200, 300, 18, 0, "spare"},  // 19
    {0, 0, 18, 0, "CONTACTBLOCK"},  // 20
    {0, 0, 18, 0, "spare"},  // 21
    {0, 150, 25, 0, "KOTHREAT"},  // 22
    {0, 250, 15, 0x800, "SIDEEXTEND"},  // 23
    {0, 0, 18, 0x840, "SIDECHECKEXTEND"},  // 24
    {0, 0, 18, 0x800, "SIDESPLIT"},  // 25
    {0, 0, 18, 0, "SIDEMIDDLE"},  // 26
    {0, 0, 18, 0xA00, "SIDEBIG"},  // 27
    {0, 50, 9, 0, "BOUNDARYFAR"},  // 28
    {0, 0, 18, 0, "SIDEFRAMEWORKSTOP"},  // 29
    {0, 0, 25, 0, "spare"},  // 30
    {0, 0, 23, 0, "spare"},  // 31
    {-1, -1, 19, 0, "spare"},  // 32
    {0, 150, 7, 0, "FOLLOWUPEDGE"},  // 33
    {0, 200, 18, 0, "spare"},  // 34
    {0, 0, 25, 0, "spare"},  // 35
    {-1000, -1000, 25, 0, "VETOKO"},  // 36
    {-1000, -1000, 25, 0, "VETOOCCUPIED"},  // 37
    {0, 0, 25, 0x001, "KILLMOVE"},  // 38
    {0, 0, 19, 0x008, "PATTERNCAPTURE"},  // 39
    {0, 0, 19, 0, "PATTERNSHAPEARMY"},  // 40
    {0, 0, 25, 0x041, "KILLARMYUNREAD"},  // 41
    {0, 50, 7, 0, "LIBERTYFILL"},  // 42
    {0, 0, 25, 0, "CONTACTBADSHAPE"},  // 43
    {0, 50, 18, 0, "CONTACTATARI"},  // 44
    {0, 0, 18, 0, "CONTACTLIBERTY"},  // 45
    {0, 100, 18, 0, "CONTACTHANE"},  // 46
    {0, 50, 7, 0, "CONTACTEXTEND"},  // 47
    {50, 50, 7, 0, "spare"},  // 48
    {20, 150, 7, 0, "CONTACTPROTECT"},  // 49
    {100, 250, 7, 0, "spare"},  // 50
    {0, 400, 19, 0, "DOUBLEATARI"},  // 51
    {50, 150, 19, 0, "spare"},  // 52
    {35, 100, 18, 0, "CONTACTBEHIND"},  // 53
    {0, 0, 25, 0, "spare"},  // 54
    {0, 0, 25, 0, "spare"},  // 55
    {-500, -500, 23, 0, "spare"},  // 56
    {0, 100, 25, 0, "spare"},  // 57
    {0, 50, 11, 0x00A, "SAVETACTICAL"},  // 58
    {0, 100, 11, 0x002, "SAVETACTICALBONUS"},  // 59
    {50, 200, 25, 0, "spare"},  // 60
    {0, 80, 25, 0, "ATARIFILL"},  // 61
    {11, 100, 25, 0x041, "CAPTUREARMY"},  // 62
    {0, 100, 25, 0x001, "CAPTUREARMYBONUS"},  // 63
    {0, 0, 25, 0, "LEARNEDOFTEN"},  // 64
    {0, 50, 19, 0, "spare"},  // 65
    {0, 100, 19, 0, "spare"},  // 66
    {0, 50, 18, 0, "SAVETACTICALEYE"},  // 67
    {0, 200, 25, 0, "CAPTURERESCUE"},  // 68
    {-500, -500, 23, 0, "spare"},  // 69
    {0, 400, 11, 0, "spare"},  // 70
    {0, 0, 18, 0, "SIDEMIDDLEEVEN"},  // 71
    {0, 0, 18, 0, "SIDEMIDDLESHIFT"},  // 72
    {0, 150, 15, 0x800, "SIDEATTACK"},  // 73
    {0, 200, 18, 0x040, "KILLEDGE"},  // 74
    {0, 200, 25, 0x040, "KOTHREATEYE"},  // 75
    {0, 400, 7, 0, "spare"},  // 76
    {25, 50, 7, 0, "LIBERTYSHORT"},  // 77
    {25, 25, 7, 0, "LIBERTYEXTEND"},  // 78
    {0, 200, 7, 0x010, "spare"},  // 79
    {0, 100, 7, 0x002, "FOLLOWUPSAVE"},  // 80
    {0, 0, 25, 0, "spare"},  // 81
    {0, 250, 7, 0x012, "EXTENDFROMUNSETTLED"},  // 82
    {300, 300, 15, 0x012, "EXTENDFROMWEAK"},  // 83
    {0, 200, 15, 0x040, "SIDEATTACKUNSETTLED"},  // 84
    {0, 300, 15, 0x840, "SIDEINVADE"},  // 85
    {0, 0, 15, 0, "spare"},  // 86
    {400, 700, 25, 0x900, "JOSEKIURGENT"},  // 87
    {0, 0, 7, 0x800, "JOSEKICOMPLEX"},  // 88
    {-3000, -3000, 25, 0, "JOSEKIBAD"},  // 89
    {0, 200, 25, 0x041, "FOLLOWUPDEAD"},  // 90
    {0, 0, 7, 0, "JOSEKITYPE6"},  // 91
    {0, 50, 25, 0x900, "JOSEKIFOLLOWUP"},  // 92
    {0, 50, 25, 0, "JOSEKITRICK"},  // 93
    {0, 200, 25, 0, "LEARNEDMOVE"},  // 94
    {0, 0, 25, 0x001, "FOLLOWUPWEAK"},  // 95
    {100, 400, 7, 0, "spare"},  // 96
    {0, 300, 7, 0, "spare"},  // 97
    {0, 0, 25, 0, "spare"},  // 98
    {0, 200, 18, 0x030, "RUNOUT"},  // 99
    {5, 5, 25, 0, "CAPTURELAST"},  // 100
    {0, 0, 25, 0, "spare"},  // 101
    {0, 200, 18, 0, "spare"},  // 102
    {0, 50, 18, 0, "CONNECTSHARED"},  // 103
    {0, 0, 25, 0, "spare"},  // 104
    {0, 0, 25, 0, "ILLEGALMOVE"},  // 105
    {0, 200, 15, 0, "BOUNDARYBALANCE"},  // 106
    {0, 0, 25, 0, "LEARNEDWINNING"},  // 107
    {200, 250, 18, 0, "spare"},  // 108
    {0, 300, 18, 0, "SIDESPLITBONUS"},  // 109
    {100, 400, 18, 0x840, "SIDEINVADEDEEP"},  // 110
    {0, 0, 15, 0, "JOSEKIANY"},  // 111
    {100, 400, 18, 0x800, "INVADETHREETHREE"},  // 112
    {0, 300, 25, 0x900, "JOSEKIFINISH"},  // 113
    {150, 0, 18, 0, "SIDEFOURTHLINE"},  // 114
    {0, 0, 25, 0, "LEARNEDLOSING"},  // 115
    {0, 150, 15, 0, "CONTACTSHORT"},  // 116
    {0, 300, 7, 0, "spare"},  // 117
    {40, 40, 25, 0, "DEADLIBERTY"},  // 118
    {0, 0, 15, 0x010, "EYEEDGE"},  // 119
    {200, 200, 13, 0x008, "spare"},  // 120
    {175, 175, 13, 0, "spare"},  // 121
    {150, 150, 17, 0, "spare"},  // 122
    {0, 125, 15, 0, "spare"},  // 123
    {0, 100, 13, 0, "spare"},  // 124
    {0, 200, 8, 0x008, "ESCAPEPOINT"},  // 125
    {0, 100, 15, 0, "spare"},  // 126
    {0, 300, 19, 0x040, "spare"},  // 127
    {0, 700, 7, 0, "SIDEEXTENDWEAK"},  // 128
    {0, 200, 15, 0x800, "SIDEEXTENDBONUS"},  // 129
    {200, 400, 15, 0x800, "SIDEEXTENDTWO"},  // 130
    {0, 100, 25, 0, "ARMYATTACK"},  // 131
    {100, 100, 25, 0, "BEHINDTRY"},  // 132
    {100, 100, 18, 0, "RUNOUTBEST"},  // 133
    {100, 100, 18, 0, "CAPTUREDLIBERTY"},  // 134
    {25, 100, 18, 0, "CONNECTNEAR"},  // 135
    {0, 150, 7, 0, "ARMYCAPTURE"},  // 136
    {0, 50, 7, 0, "CONTACTSTRONGSIDE"},  // 137
    {200, 400, 7, 0, "spare"},  // 138
    {0, 400, 18, 0, "SIDEPROBE"},  // 139
    {0, 100, 18, 0, "CONNECTLINK"},  // 140
    {0, 200, 18, 0, "spare"},  // 141
    {0, 0, 18, 0, "OPENNOOPPONENT"},  // 142
    {0, 200, 18, 0x800, "CORNERAPPROACH"},  // 143
    {0, 0, 18, 0, "OPENBESIDEOWNFOURFOUR"},  // 144
    {0, 400, 18, 0x840, "SIDEINVADEWEAK"},  // 145
    {0, 100, 18, 0, "OPENSIDEOWNFOURFOUR"},  // 146
    {0, 0, 18, 0, "FIRSTMOVE"},  // 147
    {0, 0, 25, 0, "VETOJOSEKICORNER"},  // 148
    {0, 0, 25, 0x040, "spare"},  // 149
    {0, 200, 18, 0, "spare"},  // 150
    {0, 0, 0, 0, "spare"},  // 151
    {0, 200, 7, 0x00A, "spare"},  // 152
    {0, 0, 7, 0x00A, "SHAPEEYE"},  // 153
    {0, 0, 25, 0, "spare"},  // 154
    {0, 400, 18, 0, "spare"},  // 155
    {0, 150, 7, 0, "BOUNDARYOWN"},  // 156
    {0, 0, 15, 0, "BOUNDARYENEMY"},  // 157
    {0, 0, 19, 0x041, "spare"},  // 158
    {0, 0, 13, 0, "spare"},  // 159
    {100, 100, 19, 0, "JOSEKIPINCER"},  // 160
    {100, 100, 25, 0x041, "spare"},  // 161
    {0, 0, 25, 0x001, "spare"},  // 162
    {0, 0, 13, 0, "spare"},  // 163
    {0, 300, 15, 0, "spare"},  // 164
    {0, 0, 25, 0, "spare"},  // 165
    {0, 0, 19, 0, "spare"},  // 166
    {0, 0, 19, 0, "spare"},  // 167
    {0, 0, 25, 0x004, "PATTERNCLASS5"},  // 168
    {0, 0, 19, 0, "spare"},  // 169
    {0, 0, 25, 0, "spare"},  // 170
    {0, 0, 25, 0, "spare"},  // 171
    {0, 0, 25, 0x002, "spare"},  // 172
    {0, 0, 25, 0x002, "spare"},  // 173
    {0, 0, 11, 0x00A, "MAKEEYE"},  // 174
    {0, 25, 19, 0, "ANSWERLASTMOVE"},  // 175
    {300, 500, 19, 0, "SIDETHIRTEEN"},  // 176
    {0, 100, 25, 0x004, "PATTERNCLASS0"},  // 177
    {0, 100, 25, 0x004, "PATTERNCUT"},  // 178
    {0, 100, 25, 0x004, "PATTERNCUTGAIN"},  // 179
    {0, 100, 25, 0x004, "PATTERNOPPONENT"},  // 180
    {0, 100, 25, 0x084, "PATTERNCLASS2"},  // 181
    {0, 100, 16, 0x014, "PATTERNCLASS2ARMY"},  // 182
    {0, 100, 25, 0x084, "PATTERNCLASS3"},  // 183
    {0, 0, 19, 0x014, "PATTERNCLASS3ARMY"},  // 184
    {0, 100, 25, 0x004, "PATTERNCLASS4"},  // 185
    {0, 0, 25, 0x014, "PATTERNCLASS4ARMY"},  // 186
    {100, 300, 19, 0x041, "spare"},  // 187
    {0, 0, 9, 0x002, "spare"},  // 188
    {0, 0, 25, 0, "spare"},  // 189
    {0, 0, 25, 0, "spare"},  // 190
    {0, 100, 25, 0x041, "spare"},  // 191
    {0, 0, 12, 0x002, "spare"},  // 192
    {0, 0, 25, 0x040, "KILLARMYUNKNOWN"},  // 193
    {0, 400, 15, 0, "SIDEMIDDLEHIGH"},  // 194
    {0, 0, 17, 0x002, "SAVEBYATTACK"},  // 195
    {0, 0, 25, 0x004, "PATTERNCLASS4OWN"},  // 196
    {0, 200, 25, 0x004, "PATTERNOWN"},  // 197
    {0, 0, 25, 0x008, "SAVEARMY"},  // 198
    {0, 0, 25, 0x008, "SAVEARMYKO"},  // 199
    {-50, -200, 25, 0x400, "SAVEARMYFAILS"},  // 200
    {0, 0, 25, 0x040, "KILLARMY"},  // 201
    {0, 0, 25, 0x040, "KILLARMYKO"},  // 202
    {0, -200, 25, 0x400, "KILLARMYFAILS"},  // 203
    {0, 200, 25, 0x004, "PATTERNCONNECT"},  // 204
    {0, 0, 25, 0x008, "spare"},  // 205
    {0, 0, 25, 0, "KILLARMYBONUS"},  // 206
    {0, 0, 25, 0, "KILLARMYKOBONUS"},  // 207
    {0, 0, 25, 0, "SAVEARMYBONUS"},  // 208
    {0, 0, 25, 0, "SAVEARMYKOBONUS"},  // 209
    {0, 0, 18, 0x00A, "SAVEARMYUNKNOWN"},  // 210
    {0, 0, 7, 0, "FIGHTCONNECT"},  // 211
    {0, 0, 25, 0, "spare"},  // 212
    {0, 0, 25, 0, "spare"},  // 213
    {0, 0, 25, 0, "FOLLOWUPKILL"},  // 214
    {0, 0, 25, 0, "FOLLOWUPLIVE"},  // 215
};

// The row of a kind, or nullptr outside 0..215.
inline const reasonkind* kindrow(int kind) {
  return kind >= 0 && kind < REASONKINDS ? &reasonkinds[kind] : nullptr;
}
// True when the kind has any of the flag bits (false outside the table).
inline bool kindhas(int kind, uint16_t flags) {
  const reasonkind* row = kindrow(kind);
  return row != nullptr && (row->flags & flags) != 0;
}

static_assert(sizeof(reasonkinds) / sizeof(reasonkinds[0]) == REASONKINDS);
static_assert(reasonkinds[SIDEENCLOSE].threshold == 2055, "kind 10 keeps its colour and tactical tests");
static_assert(REASONKINDS - 1 <= UINT8_MAX, "a record keeps its kind in one byte");

}  // namespace movechoice
