#include "tongues.h"

namespace boots {

// clang-format off
const EnumArray<Homeland, Tongue, kHomelandCount> kTongues{{{
    // English
    {.givenNames = R"(
        Aaron Albie Angus Arlo Barney Ben Brendan Bryn Caleb Callum Colin Connor Craig Damon Declan
        Dominic Duncan Dylan Eamon Ellis Euan Felix Fergus Finn Fraser Gavin Glenn Gregor Gus Hamish
        Harvey Hugh Idris Isaac Jasper Jed Jonah Jude Keir Kit Lachlan Lenny Leo Lewis Malcolm Miles Monty
        Nathan Ned Neil Noel Oscar Otis Owen Percy Quinn Rhys Robin Rory Rufus Sam Sid Simon Stuart Toby
        Todd Vince Warren Wilf Zack)",
     .surnames = R"(
        Abberley Acland Addyman Alderton Aldous Amphlett Ansell Anstey Applegarth Arbuthnot Arkell
        Ashgrove Askwith Attwater Aveling Ayscough Babbage Bagshot Bancroft Barnaby Basford Battersby
        Beddoes Bellwood Benbow Bexley Bickford Birdsall Birtwell Blakiston Blenkin Blythe Bodley Bolitho
        Boswell Bracken Brimble Brocket Bunting Burbidge Byfleet Cadogan Calloway Cantrell Carbery Carmody
        Catchpole Chalcott Chantry Cheadle Chilvers Claypole Clemo Cobbold Colegate Coombes Copeland
        Corrigal Cottrell Crabtree Cranmer Crewdson Croxall Culpepper Cutler Dabney Dalloway Danvers
        Darrow Daventry Deakin Delahunt Devlin Dewhirst Dimmock Dinsdale Dolby Dorrit Dowling Drury
        Dunmore Durrance Dyce Eames Eastlake Eckersall Edgecombe Elwood Entwhistle Esdaile Everard Ewbank
        Fairhurst Fallowell Fanshawe Farthing Fenner Ferriday Finch Fitchett Flaxman Fogarty Follett
        Fothergill Foxall Frayne Frobisher Furness Gadsby Gannon Garland Gaskin Gedge Gladwin Godwin
        Goodhew Gorringe Gosforth Greenhalgh Gresham Grigson Gulliver Gwatkin Hackett Halloran Hanratty
        Harbottle Hartnell Haskins Hathaway Haverill Hawtrey Heald Hebden Hemming Hepworth Hibberd Hollis
        Honeysett Hopkirk Huxtable Hyland Ibbotson Illing Inchbald Ingleby Innes Isherwood Jardine
        Jellicoe Jephson Jessop Jolliffe Jowett Judd Keeble Kellaway Kenrick Kettley Kilbride Kimber
        Kirkbride Knapp Knowlden Kynaston Lacey Lanyon Larkin Latimer Laverick Ledger Liddle Lightfoot
        Linacre Lockett Loxley Ludlow Lumsden Lydgate Mabey Maddock Mallory Marchant Maunder Mayhew
        McAlpine McCready McGarrity McIlwain McQuade Meacham Merriman Midgley Millican Mobbs Morland Moxon
        Munnery Musgrove Nancarrow Napier Nesbitt Newbold Nightall Norcott Nye O'Dowd O'Farrelly O'Mara
        Oakshott Ogilvie Oldroyd Ollerton Orchard Ormsby Oxley Padgett Parfitt Pargeter Paxton Peachey
        Pembroke Penhale Petrie Pettifer Pilbeam Plimmer Polglase Prosser Purkiss Pym Quarmby Quennell
        Quilter Quirke Rackham Radley Rafferty Ravenhill Redmayne Rendle Ridout Rimmington Roebuck Rookes
        Rowntree Rudge Rutledge Sallis Sandiford Satchell Scrivens Seagrave Selwyn Shadwell Sheard Shipley
        Silvester Skelding Sloane Smedley Snelling Sowerby Spurling Stanhope Stott Strachey Swales Sykes
        Tabor Tallentire Tapley Tasker Teague Thackray Thorley Tolhurst Tranter Tremlett Trevail Truscott
        Tulloch Twyford Tyrrell Udall Umpleby Underhill Unwin Upshaw Urquhart Vane Varley Venning Verity
        Vickery Voyle Wadham Wainwright Wakelin Warboys Wedlake Westacott Whitlock Wickens Wilmot Winslow
        Winstone Woolnough Wragg Wyatt Yardley Yelland Yeoman Youngman Yule)"},
    // Nordic
    {.givenNames = R"(
        Aksel Anders Bjarne Einar Eskil Espen Frode Gunnar Halvar Ivar Jesper Joakim Kasper Leif Magnus
        Mikkel Nils Rasmus Sindre Stellan Torben Vidar)",
     .surnames = R"(
        Aagesen Almqvist Arvesen Aune Bakkerud Bergendal Bjelke Blomdahl Brattli Bruun Cederholm Dahlgren
        Drange Ekeland Eldevik Engblom Evjen Fagerlund Fjeldstad Fosse Gjerde Granlund Gravdal Gyllen
        Haavik Hallgren Hedlund Hjort Holmsen Hovde Isberg Jernberg Juhl Kjeldsen Kleppe Korpela Krogh
        Kvale Lahtela Lervik Liljeroth Lofgren Lunde Malmros Moberg Munk Myrvold Nesheim Nordby Nyman
        Oksanen Opdahl Ostby Palmgren Qvist Rantala Ravn Rosvall Rydell Saarela Sandvik Sjolund Skaar
        Solheim Stenmark Sunde Tangen Thorell Tveit Ulvestad Uusitalo Vangen Vinter Wahlberg Wessel
        Ytterdal Zetterlund)"},
    // Iberian
    {.givenNames = R"(
        Adrian Alvaro Anibal Beto Bruno Caio Dario Duarte Eloy Emilio Fabian Gaspar Gonzalo Hector Inigo
        Ismael Joel Julio Leandro Lucas Mateo Nestor Nuno Octavio Ramiro Ruben Tiago Tomas)",
     .surnames = R"(
        Abadia Aceves Alcaide Aldana Almagro Alpuente Amezcua Anzola Arrieta Avelar Azcona Baeza Balcells
        Barrantes Bastida Belmonte Bermejo Borrego Brizuela Cabezas Calvillo Camarena Cardenal Cedeno
        Cifuentes Cordeiro Corvalan Damasio Davila Donoso Dorado Durao Echarri Elizalde Encinas Escalona
        Espinar Esteves Fajardo Falcato Feijoo Ferraz Figueras Fontela Frias Galarza Gaviria Godinho
        Goyeneche Guiral Heredia Hinojosa Huerta Ibarrola Infante Iriarte Jaramillo Junqueira Lacerda
        Landeta Larraz Linhares Lobato Lucena Madureira Maldonado Mansilla Manzano Medrano Melgar Mondego
        Morcillo Murteira Naranjo Nobrega Noronha Obregon Olmedo Ontiveros Orozco Otero Palomar Pedrosa
        Pimentel Portela Prado Quesada Quiroga Rebelo Regueiro Requena Robledo Rozas Saavedra Sabugal
        Sarmento Seixas Sepulveda Sotelo Taborda Tavira Tejada Toledano Trindade Trujillo Ugalde Urbina
        Uzcudun Valadares Varanda Velarde Vergara Viedma Villalba Yague Zabala Zorrilla Zubiri)"},
    // Italian
    {.givenNames = R"(
        Aldo Carlo Ciro Dante Davide Elio Enzo Fausto Flavio Guido Italo Lapo Livio Marcello Nico Orazio
        Pietro Renzo Sandro Silvio Tullio Vito)",
     .surnames = R"(
        Abbiate Agnello Aliprandi Amadio Ardizzone Baldacci Bellandi Benvenuti Bertozzi Boccardo Bonomi
        Bramante Brunetti Calabro Cantarini Castaldi Cattaneo Cavalli Cerutti Colasanti Corvino Cremona
        Dalmasso Danesi Donadio Fabbrini Farnese Ferrante Fiorillo Foscari Gandolfi Gherardi Giuffrida
        Grimaldi Guarneri Iacono Innocenti Lanzetta Leoncini Liguori Lucchesi Maestri Malaspina Manetti
        Manfredi Mazzocco Merlino Montanari Morandi Nardelli Nicolosi Novaro Oddone Olivieri Orsini Pagano
        Palumbo Pandolfi Pedrotti Piovesan Pizzuto Quaranta Ravasi Rinaldi Rovelli Sabatini Santoro
        Serafini Spadaro Tagliaro Tedeschi Tessari Torrisi Tosatti Trevisan Uberti Venturi Vitale Zaccaria
        Zanella Zorzi)"},
    // German
    {.givenNames = R"(
        Anton Benno Claas Dirk Florian Gero Hannes Henrik Jannik Jonas Konrad Lorenz Lutz Malte Moritz
        Rudi Sven Tilman Ulf Veit)",
     .surnames = R"(
        Adelmann Altdorf Amsel Behrendt Birkner Brandauer Brugger Dachser Dornbusch Dressler Ebeling
        Eichhorn Engelke Falkner Fenske Gerlach Goedeke Grunwald Haberland Hasselt Heidrich Hollweg Imhof
        Jessen Jungblut Kastner Kienzle Kranich Kuhnert Lechner Lindauer Lohse Mahler Meinhardt Morgenrot
        Nebel Niehaus Oberle Ostheim Pohlmann Prager Quandt Rehbein Reinholt Rosner Sattler Schaller
        Seidel Stelzer Tannert Thiele Uhlig Vollmer Wachter Wendland Winkel Zeller Ziegert)"},
    // Slavic
    {.givenNames = R"(
        Andrej Bojan Danil Dragan Emil Goran Ilya Jarek Kamil Lubor Marek Maxim Milos Ondrej Pavel Radek
        Stanko Tibor Vasil Viktor Vlado Zoran)",
     .surnames = R"(
        Adamek Antonik Babich Baranek Bartos Belyakov Bielski Bogdanik Brezina Cermak Chernik Chmiel
        Danilov Dobrev Drozd Dubravec Dvorsky Fedorak Filipek Gajda Golubev Gorsky Grozdan Havlik Holub
        Hrabal Ignatov Ilchenko Jasinski Jelinek Jurcak Kalina Kaminek Klimenko Kolar Kozlik Krasnov
        Kubiak Lazarek Lesnik Lisowski Lukin Malenko Markelov Mirkov Mraz Nikolin Novosel Olenik Orlov
        Ostrowski Pasternak Petrak Plesko Pokorny Radulov Rybar Savchuk Sedlak Sikora Slavin Sokolik
        Strelec Tesar Tkach Tomasik Turek Urbanek Valenta Vesely Vranic Wrobel Yarosh Zelenka Zhukov Zima
        Zoric)"},
    // French
    {.givenNames = R"(
        Alain Armand Bastien Cedric Corentin Damien Denis Florent Gaspard Gilles Herve Jules Loic Luc
        Marcel Mathis Noe Pascal Remy Romain Sylvain Yann)",
     .surnames = R"(
        Allaire Aubertin Auclair Bachelet Barthe Beaulieu Bellerose Boisvert Bouchard Brassac Cadieux
        Carpentier Chastain Chevrier Cloutier Courtin Dandurand Delorme Desrosiers Doucet Duchesne
        Dumoulin Escande Estienne Fauvel Ferland Fontenay Forestier Gagnon Garreau Gaudin Giraudet Grenet
        Hamelin Hebert Huchet Imbert Jolivet Joubert Kerouan Labrecque Lachance Lanoue Lavigne Lessard
        Loiseau Maillard Marceau Merlet Montfort Morisset Nadeau Noiret Ollivier Ouellet Pasquier
        Pelletier Perreau Poirier Quesnel Rambert Renaudin Rochon Sabatier Sauvage Tessier Thibaut
        Toussaint Vachon Vasseur Verdier Villon)"},
    // African
    {.givenNames = R"(
        Abeo Amadou Bakari Chidi Dayo Ekow Emeka Femi Idrissa Jabari Kofi Kojo Kwame Lamine Malik Nnamdi
        Obi Sekou Tendai Tunde Yaw Zuberi)",
     .surnames = R"(
        Abiodun Adjaye Afolabi Agyare Akande Amankwa Anyanwu Asamani Attah Babalola Badiane Bamidele
        Banjoko Bekele Biyela Bonsu Chikore Chipeta Chukwuma Dankwa Diakho Dlamini Dosumu Ebanda Edozie
        Ekwueme Essel Fadipe Falade Faleye Gakuru Gumede Gyamfi Hlongwa Ibekwe Idowu Igwe Kagiso Kamau
        Kasongo Kimani Kiplagat Koroma Kwarteng Lungu Mabaso Mahlangu Makena Maseko Mbatha Moyo Mutasa
        Mwangi Njoroge Nkansah Nkemelu Nwosu Obeng Odhiambo Oduya Ofosu Ogunde Okonjo Olatunji Onyema
        Otieno Quaye Sackey Sarpong Sesay Sibanda Sowande Tandia Tembo Thiam Uchendu Udeh Wanjala Wekesa
        Zondo)"},
    // Japanese
    {.givenNames = R"(
        Akio Daichi Eita Fumio Goro Haruki Isamu Jiro Kenta Minoru Naoki Osamu Riku Sota Taiga Yuto)",
     .surnames = R"(
        Akiyama Amano Arisaka Chiba Ebihara Fujisawa Furuta Hamano Hayami Hoshino Ichihara Imamura Iwasaki
        Kanzaki Kirino Komori Kurata Minegishi Nagase Nishio Noguchi Ogata Okuda Sakurai Sawada Shimura
        Sugino Tachibana Tanabe Terada Tsuji Uehara Umeda Wakita Yagami Yanase Yoshino)"},
}}};
// clang-format on

}  // namespace boots
