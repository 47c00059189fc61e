// Map 0, Harbour Town: a ring road round four blocks, a two-lane avenue across it and a
// cross avenue on to site 1 in the north tip; site 3 in the east tip, a harbour in the west, a
// park with a lake and a dead end in the south, the railway the train runs on; dear land (900,
// 1200) on the avenue's east end toward site 3.
#include "tools/sample_map_sources.h"

const char* const kSampleMap0000 = R"MAP(name Harbour Town
elements 0
size 48 40 1
origin 14 17
start 0 17 12 right
start 1 31 14 down
start 2 29 26 left
start 3 15 24 up
site3 39 21 left
site1 21 6 24 8
// The play area: sums 22..64 and differences -14..22 of its corners, a diamond in this grid
// that the view never leaves; the sea beyond it is never seen.
region 0 4 18 43 21
// Site 1: its gate on the first square, (20, 5); the road from the ring ends inside it, two
// squares of paving short of the site's own roads, so that no figure walks across.
region 1 20 5 25 10
// The park (no rule reads region 2).
region 2 16 27 30 35
region 3 35 19 40 23
// A walker down the cross avenue, the train on the railway, a patrol round the ring road and
// a boat in the harbour.
runner 22 25 36
mover 14 36 30
patrol 15 12 31 26
shuttle 9 12 24
items 6
// TOOLS (T) sells the first 21 tools (two pages of its stock), MART (U) the other 21 dearer;
// both buy everything back.
shop 18 11 buy 0-20:100+20 sell 0-41:40+8
shop 30 15 buy 21-41:260+12 sell 0-41:60+10
layer 0
~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~~~~~~~:~~~~~~~~~~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~~~~~~:.:~~~~~~~~~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~~~~~:...:~~~~~~~~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~~~~:.....:~~~~~~~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~~~:.G*****:~~~~~~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~~:..*#+##*.:~~~~~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~:...*jO!f*..:~~~~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~:..p.*##*#*.p.:~~~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~:..p..******..p.:~~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~:..k...***#**p..k.:~~~~~~~~~~~~~~~~
~~~~~~~~~~~~:..111T2222=2222M11t:~~~~~~~~~~~~~~~
~~~~~~~~~~~:..t####r#######?####.:~~~~~~~~~~~~~~
~~~~~~~~~~:...1#t.t..t5#....p.3#..:~~~~~~~~~~~~~
~~~~~~~~~~...t1#....t.5#~~k...3#.t.:~~~~~~~~~~~~
~~~~~~~~~~~...1#.F.F..5j~~....U#....:~~~~~~~~~~~
~~~~~~~~~%~~L.1wt....S6#...k..3s...t.:~~~~~~~~~~
~~~~~~~~~~~~..2#..!.!.6#..p..p3#.t....:~~~~~~~~~
~~~~~~~~~~~~.t2#444B556#5554443#......h:~~~~~~~~
~~~~~~~~%~~~..2###########?#####........:~~~~~~~
~~~~~~~~~~~~t.2###r#############333669$$.:~~~~~~
~~~~~~~~~~%~..2#4444555#5554444#########..:~~~~~
~~~~~~~~~~~~..N?.b.b..6#l..l.h3#.........:~~~~~~
~~~~~~~~~~~~..1#t...Wt5f.O....3#p.......:~~~~~~~
~~~~~~~~~~~~..1#..t...5#b.b.h.3#..t..p.:~~~~~~~~
~~~~~~~~~~~~:.1#3333334#4444444#......:~~~~~~~~~
~~~~~~~~~~~~~:t###+#########-###....t:~~~~~~~~~~
~~~~~~~~~~~~~~:.....2#...........t..:~~~~~~~~~~~
~~~~~~~~~~~~~~~:.t..2#t.F.t..t.....:~~~~~~~~~~~~
~~~~~~~~~~~~~~~~:.k.2=......F.....:~~~~~~~~~~~~~
~~~~~~~~~~~~________2=__________________~~~~~~~~
~~~~~~~~~~~~~~~~~~:.2#:~~~~~....:~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~~~~:b#:~%~~~...:~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~~~~~:A.~~~%~:.:~~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~~~~~~:.~~~~~.:~~~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~~~~~~~::....:~~~~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~~~~~~~~:...:~~~~~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~~~~~~~~~:.:~~~~~~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~~~~~~~~~~:~~~~~~~~~~~~~~~~~~~~~~
~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
)MAP";
