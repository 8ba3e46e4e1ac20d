/*
 * Holds the holiday table as string literals and takes one row apart into a HolidayRow. Adjacent
 * literals are joined by the compiler, so a row split over several source lines is still one array
 * element, and each element is one holiday. HolidaysOn walks HolidayRows() in order and parses
 * every row on each call, so a day's holidays come out in this array's order, and a row that
 * ParseHolidayRow refuses is skipped there. ParseHolidayRow keeps no state: it reads the date
 * code, tag and picture at fixed offsets, then splits the ten names on '#'. It does not check that
 * a date code is well formed; DateCodeFalls does that later, and a malformed code names no day.
 */
#include "extras/holiday_table.h"

namespace klondar::extras {

namespace {

// Table order matters: the day's pages follow it.
constexpr std::string_view kRows[] = {
    "01.01.0000#ALL#R_NEWYEAR#Новый год#New Year#Neujahr#Nouvel An#Año Nuevo#新年#Capodanno#Nový "
    "rok#元日#새해#",
    "20.01.0000#USA#R_USAFLAG#День инаугурации#Inauguration day#Tag der Amtseinführung#Jour de "
    "l'investiture#Día de la investidura#总统就职日#Giorno dell'insediamento#Den "
    "inaugurace#大統領就任式の日#대통령 취임일#",
    "27.01.0000#RUS#R_RUSORDN#День снятия блокады Ленинграда#Day of the lifting of the siege of "
    "Leningrad#Tag der Aufhebung der Blockade Leningrads#Jour de la levée du siège de "
    "Léningrad#Día del levantamiento del sitio de Leningrado#列宁格勒解围日#Giorno della fine "
    "dell'assedio di Leningrado#Den prolomení blokády "
    "Leningradu#レニングラード包囲解放の日#레닌그라드 포위 해제의 날#",
    "02.02.1943#RUS#R_RUSORDN#День победы советских войск в Сталинградской битве#The day of the "
    "victory of Soviet forces in the battle of Stalingrad#Tag des Sieges der sowjetischen Truppen "
    "in der Schlacht von Stalingrad#Jour de la victoire des forces soviétiques à la bataille de "
    "Stalingrad#Día de la victoria de las tropas soviéticas en la batalla de "
    "Stalingrado#斯大林格勒战役苏军胜利日#Giorno della vittoria sovietica nella battaglia di "
    "Stalingrado#Den vítězství sovětských vojsk v bitvě u "
    "Stalingradu#スターリングラード攻防戦勝利の日#스탈린그라드 전투 승리의 날#",
    "08.02.0000#RUS#R_RUSFLAG#День российской науки#The day of Russian Science#Tag der russischen "
    "Wissenschaft#Journée de la science russe#Día de la ciencia rusa#俄罗斯科学日#Giornata della "
    "scienza russa#Den ruské vědy#ロシア科学の日#러시아 과학의 날#",
    "23.02.0000#RUS#R_RUSGEOR#День защитника Отечества#Defender of the fatherland day#Tag des "
    "Vaterlandsverteidigers#Jour du défenseur de la patrie#Día del Defensor de la "
    "Patria#祖国保卫者日#Giorno del difensore della patria#Den obránců vlasti#祖国防衛者の日#조국 "
    "수호자의 날#",
    "08.03.0000#ALL#R_8MARCH0#Международный женский день#International women`s day#Internationaler "
    "Frauentag#Journée internationale des femmes#Día Internacional de la Mujer#国际妇女节#Festa "
    "della donna#Mezinárodní den žen#国際女性デー#세계 여성의 날#",
    "01.04.0000#ALL#R_1April0#День смеха#April Fool`s day#Aprilscherz#Poisson d'avril#Día de las "
    "bromas de abril#愚人节#Pesce d'aprile#Apríl#エイプリルフール#만우절#",
    "02.04.0000#RUS#R_RUSFLAG#День единения народов#Unity day#Tag der Einheit der Völker#Journée "
    "de l'unité des peuples#Día de la unidad de los pueblos#人民团结日#Giornata dell'unità dei "
    "popoli#Den jednoty národů#諸民族統一の日#민족 단결의 날#",
    "12.04.0000#RUS#R_RUSFLAG#День космонавтики#Day of cosmonautics#Tag der Kosmonautik#Journée de "
    "la cosmonautique#Día de la Cosmonáutica#航天日#Giornata della cosmonautica#Den "
    "kosmonautiky#宇宙飛行の日#우주 비행의 날#",
    "18.04.1242#RUS#R_RUSGEOR#День победы русских воинов в Ледовом побоище#The day of the victory "
    "of the Russian army in the battle on the ice#Tag des Sieges des russischen Heeres in der "
    "Schlacht auf dem Eise#Jour de la victoire de l'armée russe à la bataille des glaces#Día de la "
    "victoria del ejército ruso en la batalla del hielo#冰上激战胜利日#Giorno della vittoria russa "
    "nella battaglia del ghiaccio#Den vítězství ruského vojska v bitvě na "
    "ledu#氷上の戦い勝利の日#얼음 위의 전투 승리의 날#",
    "01.05.0000#ALL#R_1May000#Праздник Весны и Труда#Labor Day#Tag der Arbeit#Fête du Travail#Día "
    "del Trabajo#劳动节#Festa del lavoro#Svátek práce#メーデー#노동절#",
    "02.05.0000#ISP#R_ISPFLAG#День Мадрида#Day Of Madrid#Tag von Madrid#Jour de Madrid#Día de "
    "Madrid#马德里日#Giornata di Madrid#Den Madridu#マドリードの日#마드리드의 날#",
    "07.05.0000#RUS#R_RUSFLAG#День радио#Radio day#Tag des Radios#Journée de la radio#Día de la "
    "Radio#无线电日#Giornata della radio#Den rádia#ラジオの日#라디오의 날#",
    "08.05.0000#FRA#R_FRAFLAG#День Победы#Victory day#Tag des Sieges#Fête de la Victoire#Día de la "
    "Victoria#胜利日#Giorno della vittoria#Den vítězství#戦勝記念日#승전 기념일#",
    "09.05.1945#RUS#R_RUSORDN#День Победы в Великой Отечественной войне#Victory day in Great "
    "Patriotic war#Tag des Sieges im Großen Vaterländischen Krieg#Jour de la Victoire dans la "
    "Grande Guerre patriotique#Día de la Victoria en la Gran Guerra "
    "Patria#伟大卫国战争胜利日#Giorno della vittoria nella Grande guerra patriottica#Den vítězství "
    "ve Velké vlastenecké válce#大祖国戦争戦勝記念日#대조국전쟁 승리의 날#",
    "24.05.0000#RUS#R_RUSFLAG#День славянской письменности и культуры#The day of Slavonic "
    "Literature and culture#Tag des slawischen Schrifttums und der Kultur#Journée de l'écriture et "
    "de la culture slaves#Día de la escritura y la cultura eslavas#斯拉夫文字和文化日#Giornata "
    "della scrittura e della cultura slava#Den slovanského písemnictví a "
    "kultury#スラヴ文字と文化の日#슬라브 문자와 문화의 날#",
    "29.05.0000#RUS#R_RUSFLAG#День химика#Chemist`s day#Tag des Chemikers#Journée du chimiste#Día "
    "del químico#化学家节#Giornata del chimico#Den chemiků#化学者の日#화학자의 날#",
    "01.06.0000#ALL#R_BABY000#Международный день защиты детей#International children`s "
    "day#Internationaler Kindertag#Journée internationale de l'enfance#Día Internacional del "
    "Niño#国际儿童节#Giornata internazionale dei bambini#Mezinárodní den dětí#国際子どもの日#국제 "
    "아동의 날#",
    "12.06.0000#RUS#R_RUSFLAG#День России#Russia Day#Tag Russlands#Jour de la Russie#Día de "
    "Rusia#俄罗斯日#Giorno della Russia#Den Ruska#ロシアの日#러시아의 날#",
    "14.06.0000#USA#R_USAFLAG#День флага США#American flag day#Tag der amerikanischen Flagge#Jour "
    "du drapeau américain#Día de la bandera estadounidense#美国国旗日#Giorno della bandiera "
    "americana#Den americké vlajky#アメリカ国旗の日#미국 국기의 날#",
    "21.06.0000#FRA#R_FRAMUS0#Праздник музыки#Music day#Fest der Musik#Fête de la musique#Fiesta "
    "de la Música#音乐节#Festa della musica#Svátek hudby#音楽の日#음악의 날#",
    "22.06.0000#RU-#R_RUSORDN#День памяти и скорби#Day of remembrance and mourning#Tag des "
    "Gedenkens und der Trauer#Jour du souvenir et du deuil#Día de la memoria y el "
    "duelo#纪念与哀悼日#Giorno della memoria e del lutto#Den vzpomínky a "
    "smutku#追悼と哀悼の日#추모와 애도의 날#",
    "27.06.0000#RUS#R_RUSFLAG#День молодёжи#Youth day#Tag der Jugend#Journée de la jeunesse#Día de "
    "la juventud#青年节#Giornata della gioventù#Den mládeže#青年の日#청년의 날#",
    "04.07.0000#USA#R_USA4JUL#День независимости#Independence day#Unabhängigkeitstag#Jour de "
    "l'Indépendance#Día de la Independencia#独立日#Giorno dell'Indipendenza#Den "
    "nezávislosti#独立記念日#독립 기념일#",
    "08.07.0000#RUS#R_RUSFLAG#День семьи, любви и верности#Day of family, love and fidelity#Tag "
    "der Familie, der Liebe und der Treue#Journée de la famille, de l'amour et de la fidélité#Día "
    "de la familia, el amor y la fidelidad#家庭、爱情与忠诚日#Giornata della famiglia, dell'amore "
    "e della fedeltà#Den rodiny, lásky a věrnosti#家族と愛と貞節の日#가족, 사랑, 정절의 날#",
    "10.07.1709#RUS#R_RUSGEOR#День победы русской армии в Полтавском сражении#The day of the "
    "victory of the Russian army in the battle of Poltava#Tag des Sieges des russischen Heeres in "
    "der Schlacht bei Poltawa#Jour de la victoire de l'armée russe à la bataille de Poltava#Día de "
    "la victoria del ejército ruso en la batalla de Poltava#波尔塔瓦战役胜利日#Giorno della "
    "vittoria russa nella battaglia di Poltava#Den vítězství ruské armády v bitvě u "
    "Poltavy#ポルタヴァの戦い勝利の日#폴타바 전투 승리의 날#",
    "14.07.0000#FRA#R_FRAFLAG#День взятия Бастилии#Bastille Day#Tag des Sturms auf die "
    "Bastille#Fête nationale#Día de la Toma de la Bastilla#巴士底日#Presa della Bastiglia#Den "
    "dobytí Bastily#パリ祭#바스티유의 날#",
    "18.07.0000#USA#R_USAFLAG#Национальный день хот-дога#National hot dog day#Nationaler "
    "Hotdog-Tag#Journée nationale du hot-dog#Día nacional del perrito caliente#全国热狗日#Giornata "
    "nazionale dell'hot dog#Národní den párku v rohlíku#ホットドッグの日#핫도그의 날#",
    "28.07.0988#RUS#R_RUSFLAG#День Крещения Руси#The day of the baptism of RUS`#Tag der Taufe der "
    "Rus#Jour du baptême de la Rus'#Día del Bautismo de la Rus#罗斯受洗日#Giorno del battesimo "
    "della Rus'#Den pokřtění Rusi#ルーシの洗礼の日#루스 세례의 날#",
    "22.08.0000#RUS#R_RUSFLAG#День Государственного флага России#The day of the national flag of "
    "Russia#Tag der russischen Staatsflagge#Jour du drapeau national de la Russie#Día de la "
    "bandera nacional de Rusia#俄罗斯国旗日#Giorno della bandiera nazionale russa#Den státní "
    "vlajky Ruska#ロシア国旗の日#러시아 국기의 날#",
    "23.08.1943#RUS#R_RUSORDN#День победы советских войск в Курской битве#The day of the victory "
    "of Soviet forces in the battle of Kursk#Tag des Sieges der sowjetischen Truppen in der "
    "Schlacht am Kursker Bogen#Jour de la victoire des forces soviétiques à la bataille de "
    "Koursk#Día de la victoria de las tropas soviéticas en la batalla de "
    "Kursk#库尔斯克战役苏军胜利日#Giorno della vittoria sovietica nella battaglia di Kursk#Den "
    "vítězství sovětských vojsk v bitvě u Kurska#クルスクの戦い勝利の日#쿠르스크 전투 승리의 날#",
    "01.09.0000#RUS#R_RUSZNAN#День знаний#The day of knowledge#Tag des Wissens#Journée du "
    "savoir#Día del conocimiento#知识日#Giornata del sapere#Den vědění#知識の日#지식의 날#",
    "02.09.0000#ALL#R_WAR0000#День окончания Второй мировой войны#Day of the end of World War "
    "II#Tag des Endes des Zweiten Weltkriegs#Jour de la fin de la Seconde Guerre mondiale#Día del "
    "fin de la Segunda Guerra Mundial#第二次世界大战结束日#Giorno della fine della seconda guerra "
    "mondiale#Den konce druhé světové války#第二次世界大戦終結の日#제2차 세계 대전 종전일#",
    "08.09.1812#RUS#R_RUSGEOR#День Бородинского сражения#Borodino day#Tag der Schlacht von "
    "Borodino#Jour de la bataille de Borodino#Día de la batalla de "
    "Borodinó#博罗季诺战役纪念日#Giorno della battaglia di Borodino#Den bitvy u "
    "Borodina#ボロジノの戦いの日#보로디노 전투의 날#",
    "13.09.0000#ALL#R_ALLPROG#День программиста#Programmer`s day#Tag des Programmierers#Journée du "
    "programmeur#Día del programador#程序员节#Giornata del programmatore#Den "
    "programátorů#プログラマーの日#프로그래머의 날#",
    "21.09.1380#RUS#R_RUSGEOR#День победы русских полков в Куликовской битве#The day of the "
    "victory of Russian regiments in the battle of Kulikovo#Tag des Sieges der russischen "
    "Regimenter in der Schlacht auf dem Kulikowo-Feld#Jour de la victoire des régiments russes à "
    "la bataille de Koulikovo#Día de la victoria de los regimientos rusos en la batalla de "
    "Kulikovo#库利科沃战役胜利日#Giorno della vittoria russa nella battaglia di Kulikovo#Den "
    "vítězství ruských pluků v bitvě na Kulikově poli#クリコヴォの戦い勝利の日#쿨리코보 전투 "
    "승리의 날#",
    "01.10.0000#RUS#R_OLD0000#День пожилых людей#Day of older persons#Tag der älteren "
    "Menschen#Journée des personnes âgées#Día de las personas mayores#老年人节#Giornata degli "
    "anziani#Den seniorů#高齢者の日#노인의 날#",
    "03.10.0000#DEU#R_DEUFLAG#День германского единства#Day of German unity#Tag der Deutschen "
    "Einheit#Jour de l'unité allemande#Día de la Unidad Alemana#德国统一日#Giorno dell'unità "
    "tedesca#Den německé jednoty#ドイツ統一の日#독일 통일의 날#",
    "05.10.0000#RUS#R_TEACHER#День учителя#Teacher`s day#Tag des Lehrers#Journée des "
    "enseignants#Día del maestro#教师节#Giornata degli insegnanti#Den učitelů#教師の日#교사의 날#",
    "12.10.0000#ISP#R_ISPFLAG#Национальный праздник Испании#National day of Spain#Spanischer "
    "Nationalfeiertag#Fête nationale espagnole#Fiesta Nacional de España#西班牙国庆日#Festa "
    "nazionale spagnola#Státní svátek Španělska#スペイン建国記念日#스페인 국경일#",
    "21.10.0000#ENG#R_ENGFLAG#День яблока#Apple day#Apfeltag#Journée de la pomme#Día de la "
    "manzana#苹果节#Giornata della mela#Den jablek#リンゴの日#사과의 날#",
    "31.10.0000#ALL#R_HALLO00#Хэллоуин#Halloween#Halloween#Halloween#Halloween#万圣节前夜#"
    "Halloween#Halloween#ハロウィン#핼러윈#",
    "11.11.0000#ALL#R_WAR0000#День окончания Первой мировой войны#The end of the first world "
    "war#Ende des Ersten Weltkriegs#Armistice de la Première Guerre mondiale#Fin de la Primera "
    "Guerra Mundial#第一次世界大战停战日#Fine della prima guerra mondiale#Konec první světové "
    "války#第一次世界大戦休戦記念日#제1차 세계 대전 종전일#",
    "****4.5.11#USA#R_USABLAG#День благодарения#Thanksgiving#Erntedankfest#Action de grâce#Día de "
    "Acción de Gracias#感恩节#Giorno del Ringraziamento#Den díkůvzdání#感謝祭#추수감사절#",
    "05.12.1941#RUS#R_RUSORDN#День начала контрнаступления советских войск под Москвой#The first "
    "day of the Soviet troops counterattack near Moscow#Beginn der sowjetischen Gegenoffensive vor "
    "Moskau#Début de la contre-offensive soviétique devant Moscou#Inicio de la contraofensiva "
    "soviética ante Moscú#莫斯科城下苏军反攻首日#Inizio della controffensiva sovietica presso "
    "Mosca#Začátek sovětské protiofenzívy u Moskvy#モスクワ反攻開始の日#모스크바 반격 개시일#",
    "06.12.0000#ISP#R_ISPFLAG#День Конституции Испании#Constitution Day in Spain#Tag der "
    "spanischen Verfassung#Jour de la Constitution espagnole#Día de la Constitución "
    "Española#西班牙宪法日#Giorno della Costituzione spagnola#Den španělské "
    "ústavy#スペイン憲法記念日#스페인 헌법의 날#",
    "12.12.0000#RUS#R_RUSFLAG#День Конституции России#Constitution Day Of Russia#Tag der "
    "russischen Verfassung#Jour de la Constitution russe#Día de la Constitución de "
    "Rusia#俄罗斯宪法日#Giorno della Costituzione russa#Den ruské ústavy#ロシア憲法記念日#러시아 "
    "헌법의 날#",
    "22.12.0000#RUS#R_RUSFLAG#День энергетика#The day of power branch workers#Tag der "
    "Energiewirtschaft#Journée des travailleurs de l'énergie#Día de los trabajadores de la "
    "energía#电力工作者节#Giornata dei lavoratori dell'energia#Den "
    "energetiků#エネルギー産業従事者の日#에너지 산업 종사자의 날#",
    "27.12.0000#RUS#R_RUSFLAG#День спасателя России#The rescuer day Russia#Tag der Rettungskräfte "
    "Russlands#Journée des sauveteurs de Russie#Día del socorrista de "
    "Rusia#俄罗斯救援人员节#Giornata dei soccorritori russi#Den záchranářů "
    "Ruska#ロシア救助隊員の日#러시아 구조대원의 날#",
    "pasha.p000#PRA#R_PASHA00#Пасха#Easter#Ostern#Pâques#Pascua#复活节#Pasqua#Velikonoce#復活祭#"
    "부활절#",
    "pasha.p-07#PRA#R_PRAKRES#Вход Господень в Иерусалим#The entry into Jerusalem#Einzug in "
    "Jerusalem#Entrée du Seigneur à Jérusalem#Entrada en Jerusalén#主进圣城节#Ingresso in "
    "Gerusalemme#Vjezd Páně do Jeruzaléma#主の聖城入城祭#주님의 예루살렘 입성 축일#",
    // Ascension is the fortieth and Trinity the fiftieth day counting Easter as the first:
    // Easter + 39 (a Thursday) and + 49 (a Sunday).
    "pasha.p+39#PRA#R_PRAKRES#Вознесение Господне#Ascension Of Our Lord#Christi "
    "Himmelfahrt#Ascension du Seigneur#Ascensión del Señor#耶稣升天节#Ascensione del "
    "Signore#Nanebevstoupení Páně#主の昇天祭#주님 승천 대축일#",
    "pasha.p+49#PRA#R_PRAKRES#День Святой Троицы#Trinity Sunday#Dreifaltigkeitsfest#Fête de la "
    "Sainte Trinité#Domingo de la Santísima Trinidad#圣三一主日#Santissima Trinità#Slavnost "
    "Nejsvětější Trojice#至聖三者祭#삼위일체 대축일#",
    "07.01.0000#PRA#R_ROGDEST#Рождество "
    "Христово#Christmas#Weihnachten#Noël#Navidad#圣诞节#Natale#Vánoce#降誕祭#성탄절#",
    "14.01.0000#PRA#R_PRAKRES#Обрезание Господне#Circumcision Of The Lord#Beschneidung des "
    "Herrn#Circoncision du Seigneur#Circuncisión del Señor#主受割礼节#Circoncisione del "
    "Signore#Obřezání Páně#主の割礼祭#주님의 할례 축일#",
    "19.01.0000#PRA#R_PRAKRES#Крещение "
    "Господне#Epiphany#Theophanie#Théophanie#Epifanía#主显节#Epifania#Zjevení Páně#神現祭#주님 "
    "공현 대축일#",
    "15.02.0000#PRA#R_PRAKRES#Сретение Господне#Candlemas#Darstellung des "
    "Herrn#Chandeleur#Candelaria#主进堂节#Candelora#Hromnice#主の迎接祭#주님 봉헌 축일#",
    "07.04.0000#PRA#R_PRAKRES#Благовещение Пресвятой Богородицы#Annunciation to the Most Holy "
    "Theotokos#Verkündigung an die Allheilige Gottesgebärerin#Annonciation à la Très Sainte Mère "
    "de Dieu#Anunciación a la Santísima Madre de Dios#圣母领报节#Annunciazione alla Santissima "
    "Madre di Dio#Zvěstování přesvaté Bohorodici#生神女福音祭#성모 영보 축일#",
    "19.08.0000#PRA#R_PRAKRES#Преображение Господне#Transfiguration#Verklärung des "
    "Herrn#Transfiguration#Transfiguración del Señor#主显圣容节#Trasfigurazione#Proměnění "
    "Páně#主の変容祭#주님의 거룩한 변모 축일#",
    "28.08.0000#PRA#R_PRAKRES#Успение Пресвятой Богородицы#Dormition of the Virgin#Entschlafung "
    "der Gottesgebärerin#Dormition de la Mère de Dieu#Dormición de la Virgen#圣母安息节#Dormizione "
    "della Vergine#Zesnutí Bohorodice#生神女就寝祭#성모 안식 축일#",
    "21.09.0000#PRA#R_PRAKRES#Рождество Пресвятой Богородицы#Nativity Of The Virgin#Geburt der "
    "Gottesgebärerin#Nativité de la Mère de Dieu#Natividad de la Virgen#圣母诞辰节#Natività della "
    "Vergine#Narození přesvaté Bohorodice#生神女誕生祭#성모 탄생 축일#",
    "27.09.0000#PRA#R_PRAKRES#Воздвижение Креста Господня#Exaltation of the Cross of the "
    "Lord#Kreuzerhöhung#Exaltation de la Sainte Croix#Exaltación de la Santa "
    "Cruz#举荣圣架节#Esaltazione della Santa Croce#Povýšení svatého Kříže#十字架挙栄祭#성십자가 "
    "현양 축일#",
    "14.10.0000#PRA#R_PRAKRES#Покров Пресвятой Богородицы#Protection of the Most Holy "
    "Theotokos#Schutz der Allheiligen Gottesgebärerin#Protection de la Très Sainte Mère de "
    "Dieu#Protección de la Santísima Madre de Dios#圣母帡幪节#Protezione della Santissima Madre di "
    "Dio#Ochrana přesvaté Bohorodice#生神女庇護祭#성모 보호 축일#",
    "04.12.0000#PRA#R_PRAKRES#Введение во храм Пресвятой Богородицы#Introduction to the temple of "
    "the Most Holy Theotokos#Einführung der Gottesgebärerin in den Tempel#Présentation de la Mère "
    "de Dieu au Temple#Presentación de la Virgen en el Templo#圣母进堂节#Presentazione della "
    "Vergine al Tempio#Uvedení přesvaté Bohorodice do chrámu#生神女進堂祭#성모 성전 봉헌 축일#",
    "pasha.k000#KAT#R_PASHA00#Пасха#Easter#Ostern#Pâques#Pascua#复活节#Pasqua#Velikonoce#復活祭#"
    "부활절#",
    "02.02.0000#KAT#R_KATKRES#Сретение Господне#Candlemas#Mariä "
    "Lichtmess#Chandeleur#Candelaria#献主节#Candelora#Hromnice#主の奉献#주님 봉헌 축일#",
    "25.03.0000#KAT#R_KATKRES#Благовещение#Annunciation to the Most Holy Theotokos#Verkündigung "
    "des Herrn#Annonciation#Anunciación#圣母领报节#Annunciazione#Zvěstování Páně#神のお告げ#주님 "
    "탄생 예고 대축일#",
    "06.08.0000#KAT#R_KATKRES#Преображение Господне#Transfiguration#Verklärung des "
    "Herrn#Transfiguration#Transfiguración del Señor#耶稣显圣容节#Trasfigurazione del "
    "Signore#Proměnění Páně#主の変容#주님의 거룩한 변모 축일#",
    "08.09.0000#KAT#R_KATKRES#Рождество Богородицы#Nativity of the Mother of God#Mariä "
    "Geburt#Nativité de la Vierge Marie#Natividad de la Virgen María#圣母诞辰#Natività di "
    "Maria#Narození Panny Marie#聖母マリアの誕生#복되신 동정 마리아 탄생 축일#",
    "01.11.0000#KAT#R_KATKRES#День всех святых#All Saints` day#Allerheiligen#Toussaint#Día de "
    "Todos los Santos#诸圣节#Ognissanti#Slavnost Všech svatých#諸聖人の日#모든 성인 대축일#",
    "24.12.0000#KAT#R_ROGDEST#Сочельник#Christmas Eve#Heiligabend#Veille de "
    "Noël#Nochebuena#平安夜#Vigilia di Natale#Štědrý den#クリスマス・イブ#크리스마스 이브#",
    "25.12.0000#KAT#R_ROGDEST#Рождество#Christmas#Weihnachten#Noël#Navidad#圣诞节#Natale#Vánoce#"
    "クリスマス#크리스마스#",
    // Days named after saints and public figures of the past.
    "****3.2.01#USA#R_USAFLAG#День Мартина Лютера Кинга#Martin Luther King Jr. "
    "Day#Martin-Luther-King-Tag#Journée de Martin Luther King#Día de Martin Luther "
    "King#马丁·路德·金纪念日#Giorno di Martin Luther King#Den Martina Luthera "
    "Kinga#キング牧師記念日#마틴 루서 킹 데이#",
    "14.02.0000#ALL#R_LOVE000#День святого Валентина#Saint Valentine`s "
    "day#Valentinstag#Saint-Valentin#Día de San Valentín#情人节#San Valentino#Svátek svatého "
    "Valentýna#バレンタインデー#밸런타인데이#",
    "17.03.0000#ALL#R_PATRICK#День святого Патрика#Saint Patrick`s day#St. Patrick's "
    "Day#Saint-Patrick#Día de San Patricio#圣帕特里克节#Festa di San Patrizio#Den svatého "
    "Patrika#聖パトリックの祝日#성 패트릭의 날#",
    "23.04.0000#ENG#R_ENGFLAG#День святого Георгия#Saint George`s day#Georgstag#Saint-Georges#Día "
    "de San Jorge#圣乔治节#Festa di San Giorgio#Den svatého Jiří#聖ジョージの日#성 조지의 날#",
    "06.06.1799#RUS#R_RUSZNAN#Пушкинский день России#Pushkin day of Russia#Puschkin-Tag "
    "Russlands#Journée Pouchkine en Russie#Día de Pushkin en Rusia#俄罗斯普希金日#Giornata di "
    "Puškin in Russia#Puškinův den v Rusku#ロシアのプーシキンの日#러시아 푸시킨의 날#",
    "25.07.0000#ISP#R_ISPFLAG#День святого Иакова#Saint James` day#Jakobstag#Saint-Jacques#Día de "
    "Santiago Apóstol#圣雅各伯节#Festa di San Giacomo#Svátek svatého Jakuba#聖ヤコブの祝日#성 "
    "야고보 축일#",
    "12.07.0000#PRA#R_PRAKRES#День святых апостолов Петра и Павла#Feast of the Holy Apostles Peter "
    "and Paul#Fest der heiligen Apostel Petrus und Paulus#Fête des saints apôtres Pierre et "
    "Paul#Fiesta de los santos apóstoles Pedro y Pablo#圣使徒彼得和保罗节#Festa dei santi apostoli "
    "Pietro e Paolo#Svátek svatých apoštolů Petra a Pavla#聖使徒ペトル・パウェル祭#성 베드로와 "
    "바오로 사도 축일#",
    "29.06.0000#KAT#R_KATKRES#Святых апостолов Петра и Павла#Saints Peter and Paul#Hochfest Peter "
    "und Paul#Saints Pierre et Paul#San Pedro y San Pablo#圣伯多禄圣保禄宗徒节#Santi Pietro e "
    "Paolo#Slavnost svatých Petra a Pavla#聖ペトロ聖パウロ使徒#성 베드로와 성 바오로 사도 대축일#",
    "19.12.0000#PRA#R_PRAKRES#День святого Николая Чудотворца#Saint Nicholas "
    "day#Nikolaustag#Saint-Nicolas#Día de San Nicolás#圣尼古拉节#San Nicola#Svátek svatého "
    "Mikuláše#聖ニコライの日#성 니콜라스의 날#",
    // Anniversaries of days that changed how we count, travel and write to each other.
    "15.10.1582#ALL#R_CALENDR#Первый день григорианского календаря#The first day of the Gregorian "
    "calendar#Erster Tag des gregorianischen Kalenders#Premier jour du calendrier grégorien#Primer "
    "día del calendario gregoriano#格里高利历首日#Primo giorno del calendario gregoriano#První den "
    "gregoriánského kalendáře#グレゴリオ暦最初の日#그레고리력의 첫날#",
    "09.10.1874#ALL#R_POST000#Основание Всемирного почтового союза#Founding of the Universal "
    "Postal Union#Gründung des Weltpostvereins#Fondation de l'Union postale universelle#Fundación "
    "de la Unión Postal Universal#万国邮政联盟成立日#Fondazione dell'Unione postale "
    "universale#Založení Světové poštovní unie#万国郵便連合創設の日#만국우편연합 창설일#",
    "04.10.1957#ALL#R_SPUTNIK#Запуск первого искусственного спутника Земли#Launch of the first "
    "artificial Earth satellite#Start des ersten künstlichen Erdsatelliten#Lancement du premier "
    "satellite artificiel#Lanzamiento del primer satélite "
    "artificial#第一颗人造地球卫星发射日#Lancio del primo satellite artificiale#Start první umělé "
    "družice Země#世界初の人工衛星打ち上げの日#최초의 인공위성 발사일#",
    "20.07.1969#ALL#R_MOON000#Первая высадка людей на Луну#The first landing of people on the "
    "Moon#Erste Mondlandung#Premiers pas sur la Lune#Primer alunizaje tripulado#人类首次登月#Primo "
    "sbarco sulla Luna#První přistání lidí na Měsíci#人類初の月面着陸#인류 최초의 달 착륙#",
};

}  // namespace

// The span covers the whole static array, so its size is the number of rows and its string_views
// point into literals that live for the whole program. A caller may keep the span or any element
// without copying.
std::span<const std::string_view> HolidayRows() { return kRows; }

// Returns nullopt instead of a partial row. The result owns copies of every field, so it does not
// depend on the row's storage.
std::optional<HolidayRow> ParseHolidayRow(std::string_view row) {
  // Three fixed fields: the date code (10), the tag (3) and the picture (9).
  constexpr std::size_t kNamesStart = 10 + 1 + 3 + 1 + 9 + 1;
  // The offsets follow from the fixed widths: for "01.01.0000#ALL#R_NEWYEAR#Новый год#…" the date
  // code is bytes 0..9 with '#' at 10, the tag is 11..13 with '#' at 14, and the picture is 15..23
  // with '#' at 24. The names start at byte 25. A picture one character short would put its '#' at
  // 23, so the row is refused. Requiring more than 25 bytes leaves at least one byte for the first
  // name. Only the separators are tested here, not what the fields contain.
  if (row.size() <= kNamesStart || row[10] != '#' || row[14] != '#' || row[24] != '#') {
    return std::nullopt;
  }
  // Filled field by field. It is returned only once all ten names have been found, so an early
  // return never hands out a half-filled row.
  HolidayRow parsed;
  // The code is kept as ten raw characters, such as "pasha.p+39" or "****4.5.11". HolidaysOn may
  // later overwrite it in its own copy (the leap-year Programmer's day), which leaves the table
  // unchanged.
  parsed.dateCode = std::string(row.substr(0, 10));
  // Always three characters, such as "ALL", "RUS" or "RU-". Nothing here limits which values are
  // allowed.
  parsed.tag = std::string(row.substr(11, 3));
  // Always nine characters, such as "R_NEWYEAR" or "R_1April0". The width is enforced only by the
  // '#' test at byte 24.
  parsed.picture = std::string(row.substr(15, 9));
  // Byte offset of the next name's first character. It starts just past the picture's '#' and
  // moves forward one name at a time.
  std::size_t at = kNamesStart;
  // Reads exactly ten names. Text after the tenth name's '#' is ignored. A row with fewer than ten
  // names runs out of '#' and is refused on the next line.
  for (int i = 0; i < kCalendarLanguages; ++i) {
    // The search is by byte. This is enough for the Cyrillic, Chinese, Japanese and Korean names,
    // because in UTF-8 the bytes of a multi-byte character are never the ASCII '#' byte. A name
    // that itself contained '#' would be split in two.
    const std::size_t end = row.find('#', at);
    // npos means the current name has no closing '#', for example when the row ends early. end ==
    // at means an empty name, as in "…#Новый год##…". Either case refuses the whole row, so every
    // returned row has ten non-empty names.
    if (end == std::string_view::npos || end == at) return std::nullopt;
    // The row begins with the Russian name, then the English one; the rest are in order.
    const int language = i == 0 ? 1 : i == 1 ? 0 : i;
    // The row order is moved into the game's order. Row position 0 (Russian) goes to index 1, row
    // position 1 (English) goes to index 0, and positions 2..9 keep their index. For the New Year
    // row, names[1] is "Новый год", names[0] is "New Year" and names[2] is "Neujahr". HolidaysOn
    // depends on this when it compares names[1] with the Russian name of Programmer's day.
    parsed.names[static_cast<std::size_t>(language)] = std::string(row.substr(at, end - at));
    // Skips the closing '#', so the next search starts at the first byte of the following name.
    // After the tenth name this may point just past the row's end, which is never read.
    at = end + 1;
  }
  // Reached only after all ten names were found and placed. The date code has not been checked
  // here; a bad code just never matches a day.
  return parsed;
}

}  // namespace klondar::extras
