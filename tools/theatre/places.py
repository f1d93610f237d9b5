# Every place of the theatre, one a line, authored from real geography and history.
#
# name | lat | lon | nation | region | terrain | kind | size | infrastructure | landmass | extras
#
# nation: JP US AU GB NL NZ CN CC PH CA MK TH MN SU MJ VF FR MX KR (the place's own nation)
# region: the game's region codes (0 any, 1 North America, 2 Australia, 3 Pacific,
#   4 Indonesia, 5 China, 6 Japan, 7 Malaya, 8 New Guinea, 9 Burma, 10 India,
#   11 Manchuria, 12 Aleutians, 13 Philippines, 14 Indochina)
# terrain: J jungle, F forest, S dry bushland, T tundra, t temperate island,
#   i tropical island, A farmland, U urban, D desert, W swamp, O ocean, E steppe
# kind: o open sea, c coastal, l land-locked
# landmass: places sharing a landmass must be joined by land routes; "-" for a place that
#   stands alone (an island or atoll of its own, or open sea)
# extras (space separated):
#   area=km2          land area (default by kind)
#   t=mean/range      weather normals in degrees C (default from latitude)
#   w=quality         mean weather quality 0-100 (default by region)
#   sup=0|1|2         supply facility (default: 1 for coastal places with infra >= 50)
#   home=1            home territory of its nation
#   own=A:d/m/yyyy,L:d/m/yyyy   historical changes of hands: A = taken by the Axis,
#                     L = taken by the Allies; the day may be left out (15th)
#   team=0            held by the Axis from the start (Korea)
#   mt=axis/allied    merchant traffic
#   sv=value          strategic value for the AI

PLACES = r"""
# --- Japan ---------------------------------------------------------------------------
Tokyo             | 35.68 | 139.69 | JP | 6 | U | c | 100 | 90 | honshu | home=1 sup=2 sv=100 mt=80/0 area=14000
Sendai            | 38.27 | 140.87 | JP | 6 | A | c | 30 | 70 | honshu | home=1 sup=1 sv=30 mt=40/0 area=20000
Aomori            | 40.82 | 140.74 | JP | 6 | A | c | 20 | 60 | honshu | home=1 sup=1 sv=20 mt=40/0 area=12000
Niigata           | 37.92 | 139.04 | JP | 6 | A | c | 25 | 60 | honshu | home=1 sup=1 mt=40/0 area=12000
Nagoya            | 35.18 | 136.91 | JP | 6 | U | c | 60 | 85 | honshu | home=1 sup=2 sv=60 mt=60/0 area=10000
Osaka             | 34.69 | 135.50 | JP | 6 | U | c | 80 | 90 | honshu | home=1 sup=2 sv=80 mt=70/0 area=12000
Maizuru           | 35.47 | 135.33 | JP | 6 | t | c | 20 | 60 | honshu | home=1 sup=1 mt=40/0 area=8000
Okayama           | 34.66 | 133.92 | JP | 6 | A | c | 25 | 60 | honshu | home=1 sup=1 mt=40/0 area=10000
Hiroshima         | 34.39 | 132.46 | JP | 6 | U | c | 40 | 75 | honshu | home=1 sup=2 sv=40 mt=50/0 area=8000
Fukuoka           | 33.59 | 130.40 | JP | 6 | U | c | 40 | 75 | kyushu | home=1 sup=1 sv=30 mt=50/0 area=15000
Nagasaki          | 32.75 | 129.88 | JP | 6 | U | c | 40 | 75 | kyushu | home=1 sup=2 sv=40 mt=50/0 area=12000
Kagoshima         | 31.60 | 130.56 | JP | 6 | t | c | 25 | 60 | kyushu | home=1 sup=1 mt=40/0 area=9000
Hokkaido          | 41.77 | 140.73 | JP | 6 | t | c | 25 | 60 | hokkaido | home=1 sup=1 sv=20 mt=40/0 area=30000 t=9/12
Sapporo           | 43.06 | 141.35 | JP | 6 | A | c | 25 | 60 | hokkaido | home=1 sup=1 mt=30/0 area=30000 t=8/13
Asahikawa         | 43.77 | 142.37 | JP | 6 | F | l | 15 | 40 | hokkaido | home=1 area=23000 t=7/15
Okinawa           | 26.21 | 127.68 | JP | 6 | i | c | 20 | 60 | - | home=1 sup=1 sv=30 mt=40/0 area=1207
Iwo Jima          | 24.78 | 141.32 | JP | 6 | i | c | 3 | 50 | - | home=1 sv=20 area=21
Chichi Jima       | 27.07 | 142.21 | JP | 6 | i | c | 3 | 30 | - | home=1 area=24
Taipei            | 25.03 | 121.57 | JP | 6 | A | c | 35 | 80 | taiwan | home=1 sup=1 sv=30 mt=50/0 area=18000
Takao             | 22.63 | 120.30 | JP | 6 | A | c | 25 | 70 | taiwan | home=1 sup=1 mt=50/0 area=18000
# --- Korea, Manchuria, Mongolia, Soviet Far East --------------------------------------
Seoul             | 37.57 | 126.98 | KR | 11 | A | c | 40 | 70 | asia | team=0 sup=1 sv=30 mt=40/0 area=40000
Pusan             | 35.18 | 129.08 | KR | 11 | A | c | 30 | 60 | asia | team=0 sup=1 sv=20 mt=50/0 area=30000
Pyongyang         | 39.03 | 125.75 | KR | 11 | A | c | 30 | 60 | asia | team=0 sup=1 area=40000
Chongjin          | 41.79 | 129.78 | KR | 11 | F | c | 15 | 40 | asia | team=0 sup=1 area=30000
Kanggye           | 40.97 | 126.60 | KR | 11 | F | l | 10 | 20 | asia | team=0 area=40000 t=5/17
Cheju             | 33.50 | 126.53 | KR | 11 | t | c | 8 | 30 | - | team=0 area=1846
Mukden            | 41.80 | 123.43 | MK | 11 | U | l | 50 | 80 | asia | sup=2 sv=50 area=60000 t=8/20
Hsinking          | 43.88 | 125.32 | MK | 11 | A | l | 40 | 70 | asia | sv=40 area=60000 t=5/21
Harbin            | 45.75 | 126.65 | MK | 11 | A | l | 40 | 70 | asia | sv=30 area=60000 t=4/21
Tsitsihar         | 47.35 | 123.92 | MK | 11 | E | l | 20 | 40 | asia | area=80000 t=3/21 w=65
Hailar            | 49.20 | 119.70 | MK | 11 | E | l | 15 | 30 | asia | area=90000 t=-1/22 w=65
Nomonhan          | 47.70 | 118.60 | MK | 11 | E | l | 5 | 10 | asia | area=30000 t=0/22 w=65
Ninguta           | 44.58 | 129.60 | MK | 11 | F | l | 20 | 40 | asia | area=60000 t=4/21
Jehol             | 40.95 | 117.96 | MK | 11 | E | l | 15 | 30 | asia | area=60000 t=9/16 w=65
Port Arthur       | 38.81 | 121.26 | JP | 11 | A | c | 30 | 70 | asia | sup=1 sv=30 mt=50/0 area=3400 t=11/13
Tamsag Bulak      | 47.20 | 117.30 | MN | 11 | E | l | 5 | 20 | asia | area=80000 t=-1/22 w=70
Sainshand         | 44.89 | 110.14 | MN | 11 | D | l | 5 | 20 | asia | area=100000 t=3/20 w=75
Ulaanbaatar       | 47.92 | 106.92 | MN | 11 | E | l | 20 | 40 | asia | sv=20 area=100000 t=-1/21 w=70
Vladivostok       | 43.12 | 131.89 | SU | 11 | F | c | 40 | 70 | asia | sup=2 sv=40 mt=0/40 area=40000 t=5/16
Khabarovsk        | 48.48 | 135.07 | SU | 11 | F | l | 30 | 60 | asia | sup=2 sv=30 area=90000 t=2/21
Birobidzhan       | 48.79 | 132.92 | SU | 11 | F | l | 10 | 30 | asia | area=36000 t=1/22
Bikin             | 46.82 | 134.25 | SU | 11 | F | l | 5 | 20 | asia | area=30000 t=2/21
Blagoveshchensk   | 50.27 | 127.53 | SU | 11 | F | l | 20 | 40 | asia | area=90000 t=0/23
Skovorodino       | 53.99 | 123.94 | SU | 11 | F | l | 8 | 20 | asia | area=100000 t=-5/23
Chita             | 52.03 | 113.50 | SU | 11 | E | l | 25 | 50 | asia | sup=2 area=100000 t=-2/23 w=70
Irkutsk           | 52.29 | 104.30 | SU | 11 | F | l | 30 | 60 | asia | sup=2 area=100000 t=1/19 w=60
Yakutsk           | 62.03 | 129.73 | SU | 11 | F | l | 10 | 30 | asia | area=100000 t=-9/30 w=60
Sovetskaya Gavan  | 48.97 | 140.29 | SU | 11 | F | c | 15 | 40 | asia | sup=1 mt=0/30 area=40000 t=1/19
Northern Sakhalin | 50.90 | 142.16 | SU | 11 | F | c | 10 | 30 | sakhalin | sup=1 mt=0/20 area=40000 t=0/18
# --- China ---------------------------------------------------------------------------
Peking            | 39.90 | 116.40 | CN | 5 | U | l | 60 | 70 | asia | sv=60 area=40000 own=A:8/8/1937
Tientsin          | 39.13 | 117.20 | CN | 5 | U | c | 40 | 60 | asia | sup=1 sv=30 mt=40/10 area=20000 own=A:30/7/1937
Tsingyuen         | 38.87 | 115.46 | CN | 5 | A | l | 25 | 40 | asia | area=40000 own=A:24/9/1937
Kalgan            | 40.77 | 114.88 | MJ | 5 | E | l | 20 | 40 | asia | area=60000 t=8/17 w=65
Taiyuan           | 37.87 | 112.55 | CN | 5 | A | l | 30 | 40 | asia | area=60000 own=A:9/11/1937
Tsinan            | 36.67 | 117.00 | CN | 5 | A | l | 35 | 50 | asia | area=50000 own=A:27/12/1937
Tsingtao          | 36.07 | 120.38 | CN | 5 | U | c | 35 | 60 | asia | sup=1 sv=30 mt=40/10 area=15000 own=A:10/1/1938
Suchow            | 34.26 | 117.18 | CN | 5 | A | l | 30 | 40 | asia | area=50000 own=A:19/5/1938
Haichow           | 34.60 | 119.20 | CN | 5 | A | c | 15 | 30 | asia | sup=1 area=30000 own=A:20/5/1938
Kaifeng           | 34.80 | 114.30 | CN | 5 | A | l | 30 | 40 | asia | area=50000 own=A:6/6/1938
Loyang            | 34.62 | 112.45 | CN | 5 | A | l | 25 | 40 | asia | area=50000 own=A:25/5/1944
Hsian             | 34.27 | 108.95 | CN | 5 | A | l | 40 | 50 | asia | sv=30 area=70000
Chumatien         | 32.98 | 114.02 | CN | 5 | A | l | 15 | 30 | asia | area=40000 own=A:1/5/1944
Hofei             | 31.82 | 117.23 | CN | 5 | A | l | 25 | 40 | asia | area=50000 own=A:14/5/1938
Nanking           | 32.06 | 118.80 | CN | 5 | U | c | 50 | 60 | asia | sup=1 sv=50 mt=30/10 area=20000 own=A:13/12/1937
Shanghai          | 31.23 | 121.47 | CN | 5 | U | c | 70 | 80 | asia | sup=2 sv=60 mt=60/20 area=15000 own=A:26/11/1937
Hongchow          | 30.27 | 120.15 | CN | 5 | A | c | 30 | 40 | asia | sup=1 area=30000 own=A:24/12/1937
Wenchow           | 28.00 | 120.67 | CN | 5 | A | c | 15 | 30 | asia | sup=1 area=30000 own=A:9/9/1944
Foochow           | 26.07 | 119.30 | CN | 5 | A | c | 25 | 40 | asia | sup=1 mt=20/20 area=40000 own=A:4/10/1944,L:18/5/1945
Nanchang          | 28.68 | 115.86 | CN | 5 | A | l | 30 | 50 | asia | area=50000 own=A:27/3/1939
Kanhsien          | 25.83 | 114.93 | CN | 5 | F | l | 15 | 30 | asia | area=60000 own=A:7/2/1945
Wuhan             | 30.59 | 114.30 | CN | 5 | U | l | 50 | 60 | asia | sv=50 area=30000 own=A:27/10/1938
Ichang            | 30.70 | 111.29 | CN | 5 | F | l | 20 | 40 | asia | area=40000 own=A:12/6/1940
Enshih            | 30.30 | 109.48 | CN | 5 | F | l | 10 | 30 | asia | area=40000
Yunxian           | 32.80 | 110.80 | CN | 5 | F | l | 10 | 20 | asia | area=40000
Changsha          | 28.23 | 112.94 | CN | 5 | A | l | 35 | 50 | asia | sv=30 area=50000 own=A:18/6/1944
Hengyang          | 26.89 | 112.57 | CN | 5 | A | l | 25 | 50 | asia | area=50000 own=A:8/8/1944
Chihkiang         | 27.44 | 109.68 | CN | 5 | F | l | 10 | 50 | asia | area=40000
Kweilin           | 25.27 | 110.29 | CN | 5 | F | l | 25 | 60 | asia | area=50000 own=A:10/11/1944,L:26/7/1945
Wuchow            | 23.48 | 111.28 | CN | 5 | F | l | 15 | 30 | asia | area=40000 own=A:22/9/1944,L:15/8/1945
Canton            | 23.13 | 113.26 | CN | 5 | U | c | 50 | 70 | asia | sup=1 sv=40 mt=40/10 area=30000 own=A:21/10/1938
Hong Kong         | 22.30 | 114.17 | GB | 5 | U | c | 40 | 80 | asia | sup=1 sv=40 mt=30/60 area=1100 own=A:25/12/1941
Swatow            | 23.35 | 116.68 | CN | 5 | A | c | 20 | 40 | asia | sup=1 mt=20/10 area=20000 own=A:21/6/1939
Nanning           | 22.82 | 108.32 | CN | 5 | F | l | 20 | 40 | asia | area=50000 own=A:24/11/1939,L:30/10/1940,A:24/11/1944,L:27/5/1945
Kweiyang          | 26.65 | 106.63 | CN | 5 | F | l | 25 | 40 | asia | area=60000 t=15/9
Kunming           | 25.04 | 102.71 | CN | 5 | F | l | 35 | 70 | asia | sv=40 area=60000 t=15/6 w=60
Chungking         | 29.56 | 106.55 | CN | 5 | U | l | 60 | 60 | asia | sup=2 sv=70 area=50000 w=40
Chengdu           | 30.66 | 104.07 | CN | 5 | A | l | 45 | 70 | asia | sv=30 area=60000 w=40
Lanchow           | 36.06 | 103.83 | CN | 5 | D | l | 25 | 40 | asia | area=100000 t=10/12 w=70
Pingliang         | 35.54 | 106.69 | CN | 5 | E | l | 10 | 20 | asia | area=60000 t=9/12 w=65
Yenan             | 36.60 | 109.49 | CC | 5 | E | l | 20 | 20 | asia | sv=30 area=80000 t=10/13 w=65
Hainan            | 18.25 | 109.50 | CN | 5 | i | c | 15 | 60 | - | sup=1 mt=30/0 area=33920 own=A:10/2/1939
# --- Indochina and Thailand -----------------------------------------------------------
Hanoi             | 21.03 | 105.85 | VF | 14 | A | l | 35 | 60 | asia | sv=30 area=40000
Haiphong          | 20.86 | 106.68 | VF | 14 | A | c | 25 | 50 | asia | sup=1 mt=30/10 area=15000
Vinh              | 18.67 | 105.68 | VF | 14 | A | c | 10 | 30 | asia | area=30000
Hue               | 16.46 | 107.59 | VF | 14 | A | c | 15 | 30 | asia | area=30000
Da Nang           | 16.05 | 108.20 | VF | 14 | A | c | 15 | 50 | asia | sup=1 mt=20/10 area=20000
Pleiku            | 13.98 | 108.00 | VF | 14 | J | l | 5 | 20 | asia | area=40000
Saigon            | 10.78 | 106.70 | VF | 14 | U | c | 40 | 80 | asia | sup=1 sv=40 mt=40/10 area=30000
Phnom Penh        | 11.56 | 104.92 | VF | 14 | A | l | 25 | 60 | asia | area=60000
Bangkok           | 13.75 | 100.50 | TH | 14 | U | c | 50 | 80 | asia | sup=1 sv=40 mt=40/10 area=40000
Chiang Mai        | 18.79 | 98.98 | TH | 14 | J | l | 15 | 40 | asia | area=60000
Nakhon Ratchasima | 14.97 | 102.10 | TH | 14 | A | l | 15 | 40 | asia | area=60000
Ubon Ratchathani  | 15.24 | 104.85 | TH | 14 | A | l | 10 | 30 | asia | area=50000
Prachuap Khiri Khan | 11.81 | 99.80 | TH | 14 | J | c | 5 | 30 | asia | area=10000
Singora           | 7.20 | 100.60 | TH | 14 | J | c | 10 | 40 | asia | sup=1 area=10000
# --- Malaya and Burma ------------------------------------------------------------------
Alor Star         | 6.12 | 100.37 | GB | 7 | A | c | 10 | 50 | asia | area=9000 own=A:12/12/1941
Kota Baharu       | 6.13 | 102.24 | GB | 7 | J | c | 10 | 50 | asia | area=15000 own=A:9/12/1941
Kuala Lumpur      | 3.14 | 101.69 | GB | 7 | J | l | 25 | 60 | asia | sv=20 area=30000 own=A:11/1/1942
Mersing           | 2.43 | 103.84 | GB | 7 | J | c | 5 | 30 | asia | area=10000 own=A:28/1/1942
Singapore         | 1.29 | 103.85 | GB | 7 | U | c | 60 | 90 | asia | sup=2 sv=80 mt=20/70 area=700 own=A:15/2/1942
Victoria Point    | 9.98 | 98.55 | GB | 9 | J | c | 3 | 30 | asia | area=5000 own=A:15/12/1941
Mergui            | 12.44 | 98.60 | GB | 9 | J | c | 5 | 30 | asia | area=10000 own=A:23/1/1942
Tavoy             | 14.08 | 98.20 | GB | 9 | J | c | 5 | 30 | asia | area=10000 own=A:19/1/1942
Moulmein          | 16.49 | 97.63 | GB | 9 | J | c | 20 | 40 | asia | sup=1 area=20000 own=A:31/1/1942
Rangoon           | 16.84 | 96.17 | GB | 9 | U | c | 50 | 70 | asia | sup=1 sv=60 mt=10/50 area=20000 own=A:8/3/1942,L:3/5/1945
Toungoo           | 18.94 | 96.43 | GB | 9 | J | l | 10 | 40 | asia | area=30000 own=A:30/3/1942,L:22/4/1945
Magwe             | 20.15 | 94.92 | GB | 9 | S | l | 10 | 40 | asia | area=30000 own=A:17/4/1942,L:19/4/1945
Meiktila          | 20.88 | 95.86 | GB | 9 | S | l | 10 | 50 | asia | area=30000 own=A:25/4/1942,L:3/3/1945
Mandalay          | 21.96 | 96.08 | GB | 9 | A | l | 35 | 50 | asia | sv=30 area=40000 own=A:1/5/1942,L:20/3/1945
Lashio            | 22.93 | 97.75 | GB | 9 | J | l | 10 | 30 | asia | area=40000 own=A:29/4/1942,L:7/3/1945
Shan States       | 20.79 | 97.04 | GB | 9 | F | l | 10 | 20 | asia | area=60000 own=A:25/4/1942,L:25/4/1945 t=20/5
Mawlaik           | 23.63 | 94.41 | GB | 9 | J | l | 5 | 10 | asia | area=20000 own=A:15/5/1942,L:15/12/1944
Akyab             | 20.15 | 92.90 | GB | 9 | J | c | 10 | 50 | asia | sup=1 area=10000 own=A:4/5/1942,L:3/1/1945
Port Blair        | 11.62 | 92.73 | GB | 10 | i | c | 5 | 30 | - | area=6400 own=A:23/3/1942
# --- India and Ceylon -------------------------------------------------------------------
Imphal            | 24.82 | 93.94 | GB | 10 | F | l | 15 | 50 | asia | area=20000 t=21/6
Kohima            | 25.67 | 94.11 | GB | 10 | F | l | 5 | 10 | asia | area=15000 t=18/6
Dimapur           | 25.90 | 93.73 | GB | 10 | J | l | 10 | 40 | asia | area=15000
Chittagong        | 22.36 | 91.78 | GB | 10 | J | c | 25 | 50 | asia | sup=1 sv=20 mt=0/30 area=20000
Dacca             | 23.81 | 90.41 | GB | 10 | A | l | 30 | 40 | asia | area=40000
Kushmandi         | 25.45 | 88.37 | GB | 10 | A | l | 5 | 30 | asia | area=30000
Calcutta          | 22.57 | 88.36 | GB | 10 | U | c | 70 | 80 | asia | sup=2 sv=70 mt=0/60 area=30000
Kharagpur         | 22.35 | 87.23 | GB | 10 | A | l | 10 | 80 | asia | area=20000
Patna             | 25.59 | 85.14 | GB | 10 | A | l | 30 | 40 | asia | area=50000
Puri              | 19.81 | 85.83 | GB | 10 | A | c | 10 | 30 | asia | area=20000
Vizagapatam       | 17.69 | 83.22 | GB | 10 | A | c | 20 | 50 | asia | sup=1 mt=0/40 area=30000
Madras            | 13.08 | 80.27 | GB | 10 | U | c | 50 | 70 | asia | sup=2 sv=40 mt=0/50 area=30000
Madurai           | 9.93 | 78.12 | GB | 10 | A | l | 25 | 30 | asia | area=50000
Bangalore         | 12.97 | 77.59 | GB | 10 | A | l | 35 | 60 | asia | sup=2 area=60000 t=24/3
Mangalore         | 12.91 | 74.86 | GB | 10 | A | c | 15 | 30 | asia | sup=1 mt=0/30 area=20000
Hyderabad         | 17.39 | 78.49 | GB | 10 | S | l | 40 | 50 | asia | area=80000 w=65
Nagpur            | 21.15 | 79.09 | GB | 10 | S | l | 30 | 40 | asia | area=80000 w=65
Bombay            | 18.96 | 72.82 | GB | 10 | U | c | 70 | 80 | asia | sup=2 sv=60 mt=0/70 area=20000
Poona             | 18.52 | 73.86 | GB | 10 | A | l | 30 | 50 | asia | area=50000
Ahmedabad         | 23.02 | 72.57 | GB | 10 | S | l | 35 | 40 | asia | area=60000 w=70
Bhopal            | 23.26 | 77.41 | GB | 10 | S | l | 20 | 30 | asia | area=70000 w=65
Jaipur            | 26.91 | 75.79 | GB | 10 | D | l | 30 | 30 | asia | area=90000 w=75
Agra              | 27.18 | 78.01 | GB | 10 | A | l | 30 | 50 | asia | area=70000 w=65
New Delhi         | 28.61 | 77.21 | GB | 10 | U | l | 60 | 80 | asia | sup=2 sv=60 area=50000 w=65
Lucknow           | 26.85 | 80.95 | GB | 10 | A | l | 35 | 50 | asia | area=70000 w=60
Colombo           | 6.93 | 79.85 | GB | 10 | U | c | 35 | 70 | ceylon | sup=1 sv=30 mt=0/60 area=20000
Trincomalee       | 8.59 | 81.23 | GB | 10 | i | c | 15 | 60 | ceylon | sup=1 sv=30 mt=0/30 area=15000
Ceylon            | 6.03 | 80.22 | GB | 10 | i | c | 25 | 60 | ceylon | sup=1 sv=30 mt=0/40 area=30000
Addu Atoll        | -0.63 | 73.16 | GB | 10 | i | c | 2 | 30 | - | area=15
# --- Dutch East Indies, Borneo --------------------------------------------------------
Medan             | 3.59 | 98.67 | NL | 4 | A | c | 25 | 50 | sumatra | sup=1 mt=0/30 area=50000 own=A:13/3/1942
Padang            | -0.95 | 100.35 | NL | 4 | J | c | 15 | 30 | sumatra | sup=1 mt=0/20 area=40000 own=A:17/3/1942
Palembang         | -2.99 | 104.76 | NL | 4 | W | c | 30 | 60 | sumatra | sup=2 sv=60 mt=0/40 area=60000 own=A:15/2/1942
Batavia           | -6.20 | 106.82 | NL | 4 | U | c | 50 | 80 | java | sup=2 sv=50 mt=0/60 area=30000 own=A:5/3/1942
Tjilatjap         | -7.73 | 109.00 | NL | 4 | A | c | 10 | 40 | java | sup=1 mt=0/30 area=20000 own=A:8/3/1942
Surabaya          | -7.25 | 112.75 | NL | 4 | U | c | 45 | 80 | java | sup=2 sv=50 mt=0/50 area=30000 own=A:8/3/1942
Den Pasar         | -8.65 | 115.22 | NL | 4 | i | c | 10 | 30 | - | area=5780 own=A:19/2/1942
Banjarmasin       | -3.32 | 114.59 | NL | 4 | W | c | 15 | 40 | borneo | sup=1 mt=0/20 area=60000 own=A:10/2/1942
Balikpapan        | -1.27 | 116.83 | NL | 4 | J | c | 20 | 50 | borneo | sup=2 sv=50 mt=0/40 area=40000 own=A:24/1/1942,L:3/7/1945
Tarakan           | 3.30 | 117.63 | NL | 4 | J | c | 10 | 50 | - | sup=2 sv=40 mt=0/30 area=250 own=A:12/1/1942,L:5/5/1945
Pontianak         | -0.03 | 109.33 | NL | 4 | W | c | 10 | 30 | borneo | sup=1 area=60000 own=A:29/1/1942
Kuching           | 1.55 | 110.35 | GB | 4 | J | c | 10 | 40 | borneo | sup=1 area=30000 own=A:24/12/1941
Sarawak           | 4.40 | 113.99 | GB | 4 | J | c | 10 | 40 | borneo | sup=2 mt=0/20 area=50000 own=A:16/12/1941,L:20/6/1945
Brunei            | 4.90 | 114.94 | GB | 4 | J | c | 10 | 40 | borneo | sup=1 sv=20 area=5800 own=A:22/12/1941,L:10/6/1945
Labuan            | 5.28 | 115.24 | GB | 4 | i | c | 3 | 40 | - | sup=1 area=92 own=A:1/1/1942,L:10/6/1945
Sandakan          | 5.84 | 118.12 | GB | 4 | J | c | 10 | 40 | borneo | sup=1 area=30000 own=A:19/1/1942
Makassar          | -5.15 | 119.43 | NL | 4 | A | c | 25 | 50 | celebes | sup=1 sv=30 mt=0/30 area=40000 own=A:9/2/1942
Kendari           | -3.97 | 122.51 | NL | 4 | J | c | 10 | 60 | celebes | sup=1 sv=20 area=30000 own=A:24/1/1942
Menado            | 1.47 | 124.84 | NL | 4 | J | c | 15 | 50 | celebes | sup=1 area=20000 own=A:11/1/1942
Ambon             | -3.70 | 128.18 | NL | 4 | i | c | 10 | 50 | - | sup=1 sv=20 area=775 own=A:3/2/1942
Timor             | -10.17 | 123.60 | NL | 4 | S | c | 15 | 50 | - | sup=1 sv=20 area=30777 own=A:20/2/1942
Morotai           | 2.33 | 128.42 | NL | 4 | i | c | 3 | 30 | - | area=2476 own=A:15/4/1942,L:15/9/1944
Sorong            | -0.88 | 131.25 | NL | 4 | J | c | 5 | 40 | newguinea | sup=1 area=30000 own=A:4/4/1942
Hollandia         | -2.53 | 140.72 | NL | 8 | J | c | 10 | 50 | newguinea | sup=1 sv=20 area=30000 own=A:19/4/1942,L:26/4/1944
# --- Philippines ------------------------------------------------------------------------
Aparri            | 18.36 | 121.64 | PH | 13 | A | c | 5 | 30 | luzon | area=15000 own=A:10/12/1941,L:21/6/1945
Baguio            | 16.41 | 120.60 | PH | 13 | F | l | 10 | 30 | luzon | area=10000 t=19/2 own=A:27/12/1941,L:26/4/1945
Luzon             | 16.02 | 120.23 | PH | 13 | A | c | 25 | 50 | luzon | sup=1 sv=30 area=40000 own=A:22/12/1941,L:9/1/1945
Manila            | 14.60 | 120.98 | PH | 13 | U | c | 50 | 80 | luzon | sup=2 sv=60 mt=10/50 area=10000 own=A:2/1/1942,L:3/3/1945
Bataan            | 14.45 | 120.50 | PH | 13 | J | c | 5 | 30 | luzon | area=1373 own=A:9/4/1942,L:15/2/1945
Legaspi           | 13.14 | 123.74 | PH | 13 | A | c | 10 | 30 | luzon | sup=1 area=18000 own=A:12/12/1941,L:1/4/1945
Panay             | 10.72 | 122.56 | PH | 13 | A | c | 15 | 30 | - | sup=1 area=12011 own=A:16/4/1942,L:18/3/1945
Cebu              | 10.32 | 123.89 | PH | 13 | A | c | 20 | 40 | - | sup=1 area=4468 own=A:10/4/1942,L:26/3/1945
Leyte             | 11.24 | 125.00 | PH | 13 | J | c | 10 | 30 | - | sup=1 sv=20 area=7368 own=A:25/5/1942,L:25/10/1944
Mindanao          | 7.22 | 124.25 | PH | 13 | J | c | 15 | 30 | mindanao | sup=1 area=50000 own=A:29/4/1942,L:17/4/1945
Davao             | 7.07 | 125.61 | PH | 13 | J | c | 15 | 50 | mindanao | sup=1 mt=10/20 area=20000 own=A:20/12/1941,L:3/5/1945
Del Monte         | 8.37 | 124.88 | PH | 13 | S | l | 5 | 50 | mindanao | area=25000 own=A:10/5/1942,L:10/5/1945
Puerto Princesa   | 9.74 | 118.74 | PH | 13 | J | c | 5 | 30 | - | area=14650 own=A:17/5/1942,L:28/2/1945
# --- New Guinea, Bismarcks and Solomons ------------------------------------------------
Port Moresby      | -9.44 | 147.18 | AU | 8 | S | c | 15 | 50 | newguinea | sup=1 sv=40 mt=0/30 area=20000
Kokoda            | -8.88 | 147.74 | AU | 8 | J | l | 2 | 10 | newguinea | area=5000 own=A:29/7/1942,L:2/11/1942 w=35
Milne Bay         | -10.33 | 150.45 | AU | 8 | J | c | 3 | 30 | newguinea | sup=1 area=5000 w=35
Lae               | -6.72 | 146.99 | AU | 8 | J | c | 10 | 50 | newguinea | sup=1 sv=20 area=10000 own=A:8/3/1942,L:16/9/1943 w=40
Salamua           | -7.05 | 147.05 | AU | 8 | J | c | 5 | 30 | newguinea | area=5000 own=A:8/3/1942,L:11/9/1943 w=40
Madang            | -5.22 | 145.80 | AU | 8 | J | c | 5 | 30 | newguinea | sup=1 area=15000 own=A:18/12/1942,L:24/4/1944 w=40
Goodenough Island | -9.33 | 150.25 | AU | 8 | i | c | 2 | 20 | - | area=687
Manus Island      | -2.05 | 147.35 | AU | 8 | i | c | 3 | 40 | - | sup=1 area=2100 own=A:8/4/1942,L:15/3/1944
Kavieng           | -2.58 | 150.80 | AU | 8 | i | c | 5 | 40 | - | sup=1 area=7400 own=A:23/1/1942
Rabaul            | -4.20 | 152.18 | AU | 8 | i | c | 20 | 70 | newbritain | sup=1 sv=50 mt=0/20 area=8000 own=A:23/1/1942
New Britain       | -5.47 | 150.40 | AU | 8 | J | c | 5 | 20 | newbritain | area=20000 own=A:9/2/1942
Gasmata           | -6.28 | 150.33 | AU | 8 | J | c | 3 | 30 | newbritain | area=5000 own=A:9/2/1942
Cape Gloucester   | -5.45 | 148.43 | AU | 8 | J | c | 3 | 30 | newbritain | area=3000 own=A:15/2/1942,L:30/12/1943
Bougainville      | -6.22 | 155.63 | AU | 3 | J | c | 5 | 40 | - | sup=1 sv=20 area=9300 own=A:30/3/1942
Shortland Islands | -7.05 | 155.87 | AU | 3 | i | c | 2 | 20 | - | area=230 own=A:30/3/1942
New Georgia       | -8.33 | 157.26 | GB | 3 | J | c | 3 | 40 | - | area=2037 own=A:15/11/1942,L:5/8/1943
Santa Isabel      | -7.90 | 159.20 | GB | 3 | J | c | 2 | 20 | - | area=2999 own=A:15/5/1942,L:15/9/1943
Guadalcanal       | -9.43 | 160.05 | GB | 3 | J | c | 5 | 50 | - | sv=30 area=5302 own=A:6/7/1942,L:8/8/1942
Tulagi            | -9.10 | 160.15 | GB | 3 | i | c | 3 | 20 | - | sup=1 area=2 own=A:3/5/1942,L:8/8/1942
# --- Pacific islands ---------------------------------------------------------------------
Truk              | 7.42 | 151.78 | JP | 3 | i | c | 10 | 60 | - | home=1 sup=1 sv=50 mt=30/0 area=93
Palau             | 7.34 | 134.48 | JP | 3 | i | c | 8 | 60 | - | home=1 sup=1 sv=20 mt=30/0 area=459
Peleliu           | 7.00 | 134.25 | JP | 3 | i | c | 2 | 50 | - | home=1 area=13 own=L:15/10/1944
Saipan            | 15.18 | 145.75 | JP | 3 | i | c | 10 | 60 | - | home=1 sup=1 sv=30 mt=30/0 area=115 own=L:9/7/1944
Mariana Islands   | 14.99 | 145.62 | JP | 3 | i | c | 8 | 60 | - | home=1 sv=20 area=101 own=L:1/8/1944
Guam              | 13.44 | 144.79 | US | 3 | i | c | 10 | 50 | - | sup=1 sv=30 area=544 own=A:10/12/1941,L:10/8/1944
Marshall Islands  | 5.92 | 169.64 | JP | 3 | i | c | 3 | 40 | - | home=1 area=12
Kwajalein         | 9.19 | 167.43 | JP | 3 | i | c | 5 | 60 | - | home=1 sup=1 sv=30 area=16 own=L:4/2/1944
Eniwetok          | 11.50 | 162.30 | JP | 3 | i | c | 3 | 40 | - | home=1 area=6 own=L:23/2/1944
Majuro            | 7.09 | 171.38 | JP | 3 | i | c | 2 | 30 | - | home=1 area=10 own=L:31/1/1944
Maloelap          | 8.72 | 171.23 | JP | 3 | i | c | 2 | 40 | - | home=1 area=10
Wotje             | 9.45 | 170.24 | JP | 3 | i | c | 2 | 40 | - | home=1 area=8
Tarawa            | 1.42 | 172.98 | GB | 3 | i | c | 3 | 40 | - | area=31 own=A:10/12/1941,L:23/11/1943
Makin             | 3.07 | 172.79 | GB | 3 | i | c | 2 | 20 | - | area=8 own=A:10/12/1941,L:23/11/1943
Nauru             | -0.53 | 166.93 | AU | 3 | i | c | 3 | 30 | - | area=21 own=A:26/8/1942
Wake Island       | 19.29 | 166.65 | US | 3 | i | c | 3 | 50 | - | sv=20 area=7 own=A:23/12/1941
Midway            | 28.21 | -177.37 | US | 3 | i | c | 5 | 60 | - | sup=1 sv=40 area=6
Johnston Island   | 16.73 | -169.53 | US | 3 | i | c | 2 | 40 | - | area=3
Palmyra           | 5.88 | -162.08 | US | 3 | i | c | 2 | 40 | - | area=12
Pearl Harbor      | 21.35 | -157.95 | US | 3 | i | c | 60 | 85 | - | home=1 sup=2 sv=80 mt=0/60 area=1545
Hawaii Island     | 19.72 | -155.08 | US | 3 | i | c | 10 | 50 | - | home=1 sup=1 area=10432
Samoa             | -13.83 | -171.76 | NZ | 3 | i | c | 5 | 40 | - | sup=1 area=2800
Fiji              | -18.14 | 178.44 | GB | 3 | i | c | 15 | 50 | - | sup=1 sv=30 mt=0/30 area=18274
New Caledonia     | -22.27 | 166.44 | FR | 3 | i | c | 15 | 60 | - | sup=1 sv=30 mt=0/30 area=18576
New Hebrides      | -15.50 | 167.20 | GB | 3 | i | c | 5 | 50 | - | sup=1 sv=20 area=12190
# --- Aleutians, Alaska and Canada -------------------------------------------------------
Attu              | 52.90 | 173.20 | US | 12 | T | c | 2 | 20 | - | area=893 own=A:7/6/1942,L:30/5/1943 w=20 t=4/5
Aleutian Islands  | 51.98 | 177.50 | US | 12 | T | c | 3 | 30 | - | area=278 own=A:6/6/1942,L:15/8/1943 w=20 t=4/5
Dutch Harbour     | 53.89 | -166.54 | US | 12 | T | c | 5 | 50 | - | home=1 sup=1 sv=20 area=2800 w=20 t=4/6
Cold Bay          | 55.20 | -162.72 | US | 12 | T | c | 2 | 40 | america | home=1 area=20000 w=25 t=3/7
Kodiak            | 57.79 | -152.40 | US | 12 | F | c | 5 | 50 | - | home=1 sup=1 area=9311 w=30 t=5/7
Anchorage         | 61.22 | -149.90 | US | 12 | F | c | 10 | 60 | america | home=1 sup=1 sv=20 area=60000 w=40 t=2/12
Sitka             | 57.05 | -135.33 | US | 1 | F | c | 5 | 40 | - | home=1 sup=1 area=5300 w=30 t=6/6
Prince Rupert     | 54.32 | -130.32 | CA | 1 | F | c | 10 | 40 | america | home=1 sup=1 area=40000 w=30 t=7/6
Vancouver         | 49.28 | -123.12 | CA | 1 | U | c | 40 | 70 | america | home=1 sup=2 sv=30 mt=0/50 area=30000 t=10/8
Victoria          | 48.43 | -123.37 | CA | 1 | t | c | 15 | 50 | - | home=1 sup=1 area=31000 t=10/6
Kamloops          | 50.67 | -120.33 | CA | 1 | F | l | 5 | 30 | america | home=1 area=60000 t=9/13
# --- United States and Mexico -----------------------------------------------------------
Seattle           | 47.61 | -122.33 | US | 1 | U | c | 50 | 80 | america | home=1 sup=2 sv=50 mt=0/60 area=30000 t=11/8
Portland          | 45.52 | -122.68 | US | 1 | U | c | 40 | 70 | america | home=1 sup=2 sv=30 mt=0/50 area=30000 t=12/8
Spokane           | 47.66 | -117.43 | US | 1 | F | l | 20 | 60 | america | home=1 sup=2 area=60000 t=9/11
Boise             | 43.62 | -116.20 | US | 1 | S | l | 15 | 50 | america | home=1 sup=2 area=80000 t=11/12 w=70
Del Norte         | 41.76 | -124.20 | US | 1 | F | c | 3 | 30 | america | home=1 area=26000 t=11/4
Sacramento        | 38.58 | -121.49 | US | 1 | A | l | 30 | 70 | america | home=1 sup=2 area=40000 t=16/8 w=75
San Francisco     | 37.77 | -122.42 | US | 1 | U | c | 70 | 85 | america | home=1 sup=2 sv=70 mt=0/80 area=20000 t=14/4 w=70
Fresno            | 36.74 | -119.79 | US | 1 | A | l | 20 | 60 | america | home=1 sup=2 area=50000 t=17/9 w=80
Los Angeles       | 34.05 | -118.24 | US | 1 | U | c | 70 | 85 | america | home=1 sup=2 sv=60 mt=0/70 area=30000 t=18/5 w=80
San Diego         | 32.72 | -117.16 | US | 1 | U | c | 50 | 85 | america | home=1 sup=2 sv=70 mt=0/60 area=20000 t=17/4 w=80
Chihuahua         | 28.63 | -106.07 | MX | 1 | D | l | 15 | 30 | america | home=1 sup=2 area=100000 t=18/8 w=80
Mazatlan          | 23.22 | -106.42 | MX | 1 | S | c | 10 | 30 | america | home=1 sup=1 area=30000 w=75
Puerto Vallarta   | 20.65 | -105.23 | MX | 1 | J | c | 3 | 20 | america | home=1 area=20000
Guadalajara       | 20.67 | -103.35 | MX | 1 | S | l | 30 | 50 | america | home=1 sup=2 area=80000 t=20/4 w=70
Mexico City       | 19.43 | -99.13 | MX | 1 | U | l | 60 | 70 | america | home=1 sup=2 sv=50 area=50000 t=16/3 w=65
# --- Australia and New Zealand ---------------------------------------------------------
Darwin            | -12.46 | 130.84 | AU | 2 | S | c | 15 | 60 | australia | home=1 sup=1 sv=40 mt=0/30 area=40000
Katherine         | -14.47 | 132.26 | AU | 2 | S | l | 3 | 30 | australia | home=1 area=100000
Wyndham           | -15.49 | 128.12 | AU | 2 | S | c | 2 | 20 | australia | home=1 area=80000 w=70
Derby             | -17.30 | 123.63 | AU | 2 | S | c | 2 | 30 | australia | home=1 area=80000 w=70
Broome            | -17.96 | 122.24 | AU | 2 | S | c | 3 | 40 | australia | home=1 sup=1 area=60000 w=70
Port Hedland      | -20.31 | 118.58 | AU | 2 | D | c | 2 | 30 | australia | home=1 area=100000 w=80
Carnarvon         | -24.88 | 113.66 | AU | 2 | D | c | 2 | 30 | australia | home=1 area=100000 w=80
Geraldton         | -28.77 | 114.61 | AU | 2 | S | c | 5 | 30 | australia | home=1 sup=1 area=80000 w=75
Perth             | -31.95 | 115.86 | AU | 2 | U | c | 30 | 70 | australia | home=1 sup=2 sv=30 mt=0/50 area=60000 w=70
Adelaide          | -34.93 | 138.60 | AU | 2 | U | c | 35 | 70 | australia | home=1 sup=2 sv=30 mt=0/40 area=50000 w=70
Whyalla           | -33.03 | 137.58 | AU | 2 | D | c | 5 | 30 | australia | home=1 sup=1 area=80000 w=80
Mount Gambier     | -37.83 | 140.78 | AU | 2 | A | l | 5 | 30 | australia | home=1 area=40000
Melbourne         | -37.81 | 144.96 | AU | 2 | U | c | 60 | 80 | australia | home=1 sup=2 sv=50 mt=0/60 area=40000
Ballarat          | -37.56 | 143.85 | AU | 2 | A | l | 10 | 40 | australia | home=1 area=30000
Mildura           | -34.19 | 142.16 | AU | 2 | S | l | 5 | 30 | australia | home=1 area=80000 w=75
Wagga Wagga       | -35.12 | 147.37 | AU | 2 | A | l | 8 | 40 | australia | home=1 area=50000 w=65
Canberra          | -35.28 | 149.13 | AU | 2 | A | l | 15 | 50 | australia | home=1 sv=20 area=20000 w=65
Sydney            | -33.87 | 151.21 | AU | 2 | U | c | 70 | 85 | australia | home=1 sup=2 sv=60 mt=0/70 area=40000 w=60
Newcastle         | -32.93 | 151.78 | AU | 2 | U | c | 25 | 50 | australia | home=1 sup=2 mt=0/40 area=30000 w=60
Tamworth          | -31.09 | 150.93 | AU | 2 | A | l | 5 | 30 | australia | home=1 area=50000 w=65
Dubbo             | -32.25 | 148.60 | AU | 2 | A | l | 5 | 30 | australia | home=1 area=60000 w=70
Brisbane          | -27.47 | 153.03 | AU | 2 | U | c | 40 | 80 | australia | home=1 sup=2 sv=50 mt=0/50 area=40000 w=60
Ipswitch          | -27.61 | 152.76 | AU | 2 | A | l | 10 | 50 | australia | home=1 area=20000 w=60
Bundaberg         | -24.87 | 152.35 | AU | 2 | A | c | 5 | 30 | australia | home=1 area=30000 w=60
Rockhampton       | -23.38 | 150.51 | AU | 2 | S | c | 8 | 40 | australia | home=1 sup=1 area=50000 w=60
Mackay            | -21.14 | 149.19 | AU | 2 | S | c | 5 | 30 | australia | home=1 area=40000 w=55
Townsville        | -19.26 | 146.82 | AU | 2 | S | c | 15 | 60 | australia | home=1 sup=1 sv=30 mt=0/30 area=50000 w=55
Cairns            | -16.92 | 145.77 | AU | 2 | J | c | 10 | 50 | australia | home=1 sup=1 sv=20 mt=0/20 area=40000 w=50
Cloncurry         | -20.70 | 140.51 | AU | 2 | D | l | 3 | 30 | australia | home=1 area=100000 w=80
Horn Island       | -10.60 | 142.29 | AU | 2 | i | c | 2 | 40 | - | home=1 area=53
Hobart            | -42.88 | 147.33 | AU | 2 | t | c | 15 | 50 | tasmania | home=1 sup=1 mt=0/30 area=60000 t=12/5 w=45
Auckland          | -36.85 | 174.76 | NZ | 2 | U | c | 35 | 70 | nznorth | home=1 sup=2 sv=30 mt=0/50 area=30000 t=15/4 w=50
Tauranga          | -37.69 | 176.17 | NZ | 2 | A | c | 5 | 30 | nznorth | home=1 area=20000 t=14/5 w=55
Wellington        | -41.29 | 174.78 | NZ | 2 | U | c | 30 | 70 | nznorth | home=1 sup=2 sv=30 mt=0/40 area=20000 t=12/4 w=45
Blenheim          | -41.51 | 173.95 | NZ | 2 | A | c | 3 | 30 | nzsouth | home=1 area=20000 t=12/5 w=60
Christchurch      | -43.53 | 172.64 | NZ | 2 | A | c | 20 | 50 | nzsouth | home=1 sup=1 area=40000 t=11/6 w=55
Dunedin           | -45.87 | 170.50 | NZ | 2 | t | c | 15 | 40 | nzsouth | home=1 sup=1 area=30000 t=10/5 w=45
# --- Open sea -----------------------------------------------------------------------------
Central Pacific Ocean   | 12.0 | -175.0 | US | 0 | O | o | 0 | 0 | - | rg=8
Western Pacific Ocean   | 28.0 | 150.0 | US | 0 | O | o | 0 | 0 | - | rg=8
Northern Philippine Sea | 22.0 | 130.0 | US | 0 | O | o | 0 | 0 | - | rg=8
East China Sea          | 29.0 | 125.0 | US | 0 | O | o | 0 | 0 | - | rg=8
Coral Sea               | -18.0 | 153.0 | US | 0 | O | o | 0 | 0 | - | rg=12
Gulf of Siam            | 9.5 | 102.0 | US | 0 | O | o | 0 | 0 | - | rg=10
South Indian Ocean      | -30.0 | 90.0 | US | 0 | O | o | 0 | 0 | - | rg=5
Sea of Japan            | 40.0 | 134.0 | US | 0 | O | o | 0 | 0 | - | rg=9
Yellow Sea              | 36.0 | 123.5 | US | 0 | O | o | 0 | 0 | - | rg=8
South China Sea         | 14.0 | 114.0 | US | 0 | O | o | 0 | 0 | - | rg=10
Sulu Sea                | 8.5 | 120.0 | US | 0 | O | o | 0 | 0 | - | rg=10
Celebes Sea             | 3.5 | 122.0 | US | 0 | O | o | 0 | 0 | - | rg=8
Makassar Strait         | -2.0 | 118.0 | US | 0 | O | o | 0 | 0 | - | rg=11
Java Sea                | -5.0 | 111.0 | US | 0 | O | o | 0 | 0 | - | rg=11
Banda Sea               | -5.5 | 127.0 | US | 0 | O | o | 0 | 0 | - | rg=11
Timor Sea               | -11.5 | 126.5 | US | 0 | O | o | 0 | 0 | - | rg=5
Arafura Sea             | -9.5 | 136.0 | US | 0 | O | o | 0 | 0 | - | rg=5
Philippine Sea          | 12.0 | 132.0 | US | 0 | O | o | 0 | 0 | - | rg=8
Caroline Islands Sea    | 4.0 | 158.0 | US | 0 | O | o | 0 | 0 | - | rg=8
Bismarck Sea            | -3.5 | 148.5 | US | 0 | O | o | 0 | 0 | - | rg=8
Solomon Sea             | -8.0 | 153.0 | US | 0 | O | o | 0 | 0 | - | rg=12
Tasman Sea              | -38.0 | 160.0 | US | 0 | O | o | 0 | 0 | - | rg=8
South Pacific Ocean     | -15.0 | -165.0 | US | 0 | O | o | 0 | 0 | - | rg=8
Great Australian Bight  | -37.0 | 130.0 | US | 0 | O | o | 0 | 0 | - | rg=5
Eastern Indian Ocean    | -20.0 | 108.0 | US | 0 | O | o | 0 | 0 | - | rg=5
Indian Ocean            | -5.0 | 82.0 | US | 0 | O | o | 0 | 0 | - | rg=5
Arabian Sea             | 15.0 | 66.0 | US | 0 | O | o | 0 | 0 | - | rg=5
Bay of Bengal           | 15.0 | 88.0 | US | 0 | O | o | 0 | 0 | - | rg=5
Andaman Sea             | 10.5 | 96.0 | US | 0 | O | o | 0 | 0 | - | rg=5
Strait of Malacca       | 4.0 | 99.5 | US | 0 | O | o | 0 | 0 | - | rg=5
Sea of Okhotsk          | 53.0 | 148.0 | US | 0 | O | o | 0 | 0 | - | rg=8
Bering Sea              | 56.0 | -175.0 | US | 0 | O | o | 0 | 0 | - | rg=8
Gulf of Alaska          | 56.0 | -145.0 | US | 0 | O | o | 0 | 0 | - | rg=8
North Pacific Ocean     | 45.0 | -165.0 | US | 0 | O | o | 0 | 0 | - | rg=8
Northwest Pacific Ocean | 42.0 | 160.0 | US | 0 | O | o | 0 | 0 | - | rg=8
Northeast Pacific Ocean | 40.0 | -135.0 | US | 0 | O | o | 0 | 0 | - | rg=8
Eastern Pacific Ocean   | 18.0 | -118.0 | US | 0 | O | o | 0 | 0 | - | rg=8
Hawaiian Waters         | 24.0 | -162.0 | US | 0 | O | o | 0 | 0 | - | rg=8
Equatorial Pacific Ocean | 0.0 | -175.0 | US | 0 | O | o | 0 | 0 | - | rg=8
"""

# Land routes that the automatic network would miss or get wrong: straits crossed by rail
# ferries or tunnels, and famous roads through country with no place on the map.
EXTRA_LAND_ROUTES = [
    ("Fukuoka", "Hiroshima"),      # Kanmon rail tunnel, 1942
    ("Aomori", "Hokkaido"),        # Seikan rail ferry
    ("Singapore", "Mersing"),      # Johor causeway
    ("Lashio", "Kunming"),         # the Burma Road
    ("Dimapur", "Kohima"),
    ("Kohima", "Imphal"),
    ("Imphal", "Mawlaik"),          # the Tamu road to the Chindwin
    ("Chittagong", "Akyab"),       # the Arakan coast road
    ("Anchorage", "Prince Rupert"),  # the Alaska Highway and its coastal link
    ("Anchorage", "Cold Bay"),
    ("Irkutsk", "Ulaanbaatar"),
    ("Ulaanbaatar", "Sainshand"),
    ("Sainshand", "Kalgan"),       # the Kalgan caravan road
    ("Chita", "Hailar"),           # the Chinese Eastern Railway
    ("Skovorodino", "Yakutsk"),    # the Amur-Yakutsk road
    ("Khabarovsk", "Sovetskaya Gavan"),
    ("Chihuahua", "Los Angeles"),  # through Sonora and Arizona
    ("Mexico City", "Guadalajara"),
    ("Darwin", "Katherine"),       # the Stuart Highway
    ("Katherine", "Cloncurry"),    # the Barkly Highway
    ("Broome", "Port Hedland"),
    ("Batavia", "Tjilatjap"),
    ("Tjilatjap", "Surabaya"),
]

# Land routes that the automatic network proposes but that no road or railway follows.
NO_LAND_ROUTES = [
    ("Nomonhan", "Ulaanbaatar"),
]

# Sea lanes beyond the automatic ones (rivers navigable to ocean shipping and narrow
# straits the coarse land mask closes).
EXTRA_SEA_ROUTES = [
    ("Shanghai", "Nanking"),        # the lower Yangtze
    ("Calcutta", "Bay of Bengal"),  # the Hooghly
    ("Palembang", "Java Sea"),      # the Musi
    ("Rangoon", "Andaman Sea"),
    ("Bangkok", "Gulf of Siam"),
    ("Saigon", "South China Sea"),
    ("Portland", "Northeast Pacific Ocean"),  # the Columbia
    ("Singapore", "Strait of Malacca"),
    ("Singapore", "South China Sea"),
    ("Singapore", "Java Sea"),
    ("Seattle", "Victoria"),        # Puget Sound and the Strait of Juan de Fuca
    ("Vancouver", "Victoria"),
    ("Osaka", "Hiroshima"),         # the Inland Sea
    ("Osaka", "Okayama"),
    ("Okayama", "Hiroshima"),
    ("Hiroshima", "Fukuoka"),
    ("Canton", "Hong Kong"),        # the Pearl River
    ("Brisbane", "Coral Sea"),
    ("Tientsin", "Yellow Sea"),
    ("Nanking", "East China Sea"),
    ("Banjarmasin", "Java Sea"),
    ("Pontianak", "Java Sea"),
]
