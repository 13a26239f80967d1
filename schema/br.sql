CREATE TABLE fbr (Numdoc INTEGER, DateDoc TEXT, DateNum INTEGER, CodeFour INTEGER, CodeProd INTEGER, Um TEXT, Qte INTEGER, Pu INTEGER, Mnt INTEGER, ht INTEGER, frais INTEGER, remise INTEGER, ttc INTEGER, modep TEXT, camion TEXT, chauf TEXT, mat TEXT);
CREATE INDEX fbr_numdoc_prod ON fbr (Numdoc, CodeProd);
CREATE INDEX fbr_calendar ON fbr ((substr(DateDoc,1,2)+31*substr(DateDoc,4,2)+372*substr(DateDoc,-4)), Numdoc);
CREATE INDEX fbr_four ON fbr (CodeFour);
CREATE INDEX fbr_prod ON fbr (CodeProd);
