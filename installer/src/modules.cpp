/*
 * Holds two parallel tables of module file names, each with kModuleCount fixed-width entries.
 * Index k in the first table names a file that the patch moves aside and later deletes. Index i in
 * the second table names the file written from resource IDR_FIRST_MODULE + i. The order of the
 * second table therefore has to match the order of those resources. A name too long for
 * kModuleNameSize, counting its terminating NUL, will not compile.
 */
#include "brelto/patch.h"

namespace brelto {

// Each module's file name is its module name with ".dll".
const char englishModuleNames[kModuleCount][kModuleNameSize] = {
    "Vantor01.dll", "Vantor02.dll", "Vantor03.dll", "Vantor04.dll", "Vantor05.dll",
    "Vantor06.dll", "Vantor07.dll", "Vantor08.dll", "Vantor09.dll", "Vantor10.dll",
    "Vantor11.dll", "Vantor12.dll", "Vantor13.dll", "Vantor14.dll", "Vantor15.dll",
    "Vantor16.dll", "Vantor17.dll", "Vantor18.dll", "Vantor19.dll", "Vantor20.dll",
    "Vantor21.dll", "Vantor22.dll", "Vantor23.dll", "Vantor24.dll", "Vantor25.dll",
    "Vantor26.dll", "Vantor27.dll", "Vantor28.dll", "Vantor29.dll", "Vantor30.dll",
    "Vantor31.dll", "Vantor32.dll", "Vantor33.dll", "Vantor34.dll", "Vantor35.dll",
    "Vantor36.dll", "Vantor37.dll", "Vantor38.dll", "Vantor39.dll", "Vantor40.dll",
    "Vantor41.dll", "Vantor42.dll", "Vantor43.dll", "Vantor44.dll", "Vantor45.dll",
    "Vantor46.dll", "Vantor47.dll", "Vantor48.dll", "Vantor49.dll", "Vantor50.dll",
    "Vantor51.dll", "Vantor52.dll", "Vantor53.dll", "Vantor54.dll", "Vantor55.dll",
    "Vantor56.dll", "Vantor57.dll", "Vantor58.dll", "Vantor59.dll", "Vantor60.dll",
    "Vantor61.dll", "Vantor62.dll", "Vantor63.dll", "Vantor64.dll", "Vantor65.dll",
    "Vantor66.dll", "Vantor67.dll", "Vantor68.dll", "Vantor69.dll", "Vantor70.dll",
    "Vantor71.dll", "Vantor72.dll", "Vantor73.dll",
};

// The same name can appear in both tables, at different indices. For example, entry 3 here is
// "Vantor02.dll", which the first table holds at index 1. PlanPatch records it first to be set
// aside and then to be created new. DeleteModules moves the installed file aside before
// WriteModules writes the new one under that name. If the patch is rolled back, the original file
// comes back.
const char spanishModuleNames[kModuleCount][kModuleNameSize] = {
    "Quendal43.dll",  // 129
    "Quendal21.dll",  // 130
    "Quendal67.dll",  // 131
    "Vantor02.dll",  // 132
    "Quendal48.dll",  // 133
    "Vantor05.dll",  // 134
    "Vantor06.dll",  // 135
    "Vantor07.dll",  // 136
    "Vantor08.dll",  // 137
    "Quendal31.dll",  // 138
    "Quendal04.dll",  // 139
    "Quendal36.dll",  // 140
    "Quendal09.dll",  // 141
    "Quendal10.dll",  // 142
    "Quendal11.dll",  // 143
    "Quendal13.dll",  // 144
    "Quendal38.dll",  // 145
    "Quendal52.dll",  // 146
    "Quendal33.dll",  // 147
    "Quendal54.dll",  // 148
    "Quendal17.dll",  // 149
    "Quendal37.dll",  // 150
    "Quendal16.dll",  // 151
    "Quendal68.dll",  // 152
    "Quendal64.dll",  // 153
    "Quendal18.dll",  // 154
    "Quendal19.dll",  // 155
    "Quendal15.dll",  // 156
    "Quendal72.dll",  // 157
    "Quendal40.dll",  // 158
    "Quendal65.dll",  // 159
    "Quendal55.dll",  // 160
    "Quendal57.dll",  // 161
    "Quendal35.dll",  // 162
    "Quendal46.dll",  // 163
    "Quendal59.dll",  // 164
    "Quendal60.dll",  // 165
    "Quendal39.dll",  // 166
    "Vantor25.dll",  // 167
    "Vantor26.dll",  // 168
    "Vantor27.dll",  // 169
    "Vantor28.dll",  // 170
    "Quendal50.dll",  // 171
    "Quendal58.dll",  // 172
    "Vantor32.dll",  // 173
    "Quendal63.dll",  // 174
    "Quendal66.dll",  // 175
    "Quendal62.dll",  // 176
    "Quendal24.dll",  // 177
    "Quendal22.dll",  // 178
    "Quendal71.dll",  // 179
    "Quendal42.dll",  // 180
    "Quendal73.dll",  // 181
    "Quendal12.dll",  // 182
    "Quendal20.dll",  // 183
    "Quendal44.dll",  // 184
    "Quendal45.dll",  // 185
    "Quendal56.dll",  // 186
    "Quendal41.dll",  // 187
    "Quendal53.dll",  // 188
    "Quendal23.dll",  // 189
    "Vantor47.dll",  // 190
    "Quendal03.dll",  // 191
    "Quendal61.dll",  // 192
    "Vantor49.dll",  // 193
    "Quendal29.dll",  // 194
    "Quendal34.dll",  // 195
    "Quendal51.dll",  // 196
    "Quendal30.dll",  // 197
    "Quendal14.dll",  // 198
    "Quendal01.dll",  // 199
    "Quendal70.dll",  // 200
    "Quendal69.dll",  // 201
};

}  // namespace brelto
